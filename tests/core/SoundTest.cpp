/*
 * Plays effects and music in a small scene and judges them by two records: game.sounds, the names
 * of the clips that were started, and music(), the music that is audible at this moment. The sound
 * and music switches come from the store, so a test can start with either one off. Tests that
 * count starts clear game.sounds once the scene has settled.
 */
#include "core/audio/MusicManager.h"
#include "core/audio/SoundManager.h"
#include "core/tweens/EffectTweens.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/Play.h"

namespace tv {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

    Session playWithAudio(std::vector<std::string> stored = {})
    {
        return playScene(R"(
objects:
  - {use: Audio}
  - {name: Speaker, AudioSource: {}, PrefabManager: {m_goAudioSourcePrefab: ThrowAwaySound}}
)",
            {.stored = std::move(stored)});
    }

    /// The clips of the music sources that can be heard.
    std::vector<std::string> music()
    {
        // Sources are reached through their volume tweens, so one without such a tween is not
        // listed. A source that plays on at volume 0, as after a fade, is left out too.
        std::vector<std::string> clips;
        for (const Handle<TweenAudioVolume>& fade : world().findAll<TweenAudioVolume>()) {
            if (fade->m_audioSource->isPlaying() && fade->m_audioSource->volume() > 0)
                clips.push_back(fade->m_audioSource->clip->name());
        }
        return clips;
    }

}

TEST(Sound, AThrowAwaySourceGoesASecondAfterItsClip)
{
    // A delay longer than the clip and its second of grace must not cut the sound away before it starts.
    for (const float delay : {0.0f, 3.0f}) {
        Session game = playWithAudio();
        const SoundObject bomb {sounds().m_sfxBomb.m_clip, 1, delay};
        const Handle<AudioSource> source = bomb.createAudioSourceAndPlaySFX3D({1, 0, 2});
        EXPECT_EQ(source->position(), Vec3(1, 0, 2));
        // The handle turns false when its source is destroyed, which is the moment timed here.
        // With a delay of 3 that is 3 seconds, the clip's length and one more second after the
        // start.
        ASSERT_TRUE(game.waitUntil([&] { return !source; }));
        EXPECT_NEAR(timing().time, delay + bomb.m_clip->length() + 1, 0.04) << delay;
        EXPECT_THAT(game.sounds, ElementsAre("Bomb")) << delay;
    }
}

TEST(Sound, WhileOffOnlyTheSwitchsOwnClickIsHeard)
{
    Session game = playWithAudio({"Sound=2", "Music=0"});
    game.frames();
    game.sounds.clear();
    // The bomb is asked for before the click in each round, yet the list expected below has the
    // click first. So the bomb heard is that of the second round, after the switch, and the click
    // asked for after it adds nothing.
    const auto playBoth = [] {
        sounds().m_sfxBomb.createAudioSourceAndPlaySFX2D(false);
        sounds().m_sfxButtonClick.createAudioSourceAndPlaySFX2D(true);
    };
    playBoth();
    sounds().toggleSound();
    playBoth();
    game.wait(0.5f);
    EXPECT_THAT(game.sounds, ElementsAre("ButtonClick", "Bomb"));
    EXPECT_EQ(preferences().getInt("Sound", 0), 1);
}

TEST(Sound, ADelayedOneShotAsksTheSettingAgain)
{
    Session game = playWithAudio();
    game.frames();
    const SoundObject late {sounds().m_sfxStep1.m_clip, 1, 0.3f};
    // The sounds are not cleared between the rounds, so the count of 1 means two things: the first
    // round plays the step, and the second, switched off during the 0.3 second delay, adds none.
    for (const bool switchOff : {false, true}) {
        late.playOneShot(*objectNamed("Speaker").get<AudioSource>());
        if (switchOff)
            sounds().toggleSound();
        game.wait(0.5f);
        EXPECT_EQ(std::ranges::count(game.sounds, "Step1"), 1);
    }
}

TEST(Music, CrossFadesAndGoesOnAcrossScenes)
{
    Session game = playWithAudio();
    const Handle<MusicManager> manager = MusicManager::Instance();
    manager->playMapMusic();
    game.wait(5);
    manager->playLevelMusic();
    // Short enough to fall within the fade, when the old and the new music are both audible.
    game.wait(0.2f);
    EXPECT_EQ(music().size(), 2u);
    game.wait(5);

    // Emptied before the reload, so that a restart of the music would show up as a new entry.
    game.sounds.clear();
    world().loadScene(world().sceneName());
    game.frames(2);
    // The handle taken before the load is still valid and names the only manager, so the manager
    // outlives its scene and no second one stays beside it.
    ASSERT_THAT(world().findAll<MusicManager>(), ElementsAre(manager));
    manager->playLevelMusic();
    EXPECT_THAT(music(), ElementsAre("LevelMusic"));
    EXPECT_THAT(game.sounds, IsEmpty()) << "it does not start over";
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(Music, StaysSilentWhileOffAndResumesAtOnce)
{
    Session game = playWithAudio({"Music=0"});
    game.frames();
    MusicManager::Instance()->playLevelMusic();
    game.wait(1);
    EXPECT_THAT(music(), IsEmpty());
    MusicManager::Instance()->toggleMusic(true);
    // No frame runs between the switch and this check, so the music has to be audible at once,
    // without a fade. It is the map music, although the level music was asked for while off.
    EXPECT_THAT(music(), ElementsAre("MapMusic"));
    EXPECT_EQ(preferences().getInt("Music", 0), 1);
}

}
