#include "core/audio/SoundManager.h"
#include "support/Play.h"

namespace tv {

static int peakOf(std::span<const int16_t> samples)
{
    int peak = 0;
    for (const int sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Sounds, AreAudibleNeverClipAndEndOrLoopWithoutAClick)
{
    for (const std::string& name : sharedAssets().names(AudioClip::c_folder)) {
        const auto& clip = sharedAssets().get<AudioClip>(name);
        const std::vector<int16_t> samples = clip.readFrames(0, clip.frames());
        EXPECT_GT(peakOf(samples), 3000) << name;
        EXPECT_LT(peakOf(samples), 24000) << name;
        const int next = name.ends_with("Music") ? samples[static_cast<size_t>(clip.channels()) - 1] : 0;
        EXPECT_LT(std::abs(samples.back() - next), 500) << name;
    }
}

TEST(Sounds, ReachTheMixerUnlessSwitchedOff)
{
    struct Case {
        const char* sound;
        const char* music;
        bool audible;
    };
    for (const Case& setting :
        {Case {"Sound=1", "Music=0", true}, {"Sound=0", "Music=1", true}, {"Sound=0", "Music=0", false}}) {
        const std::unique_ptr<Mixer> mixer = Mixer::openLoopback();
        ASSERT_TRUE(mixer);
        Session session({.stored = {setting.sound, setting.music}, .audio = mixer.get()});
        std::vector<int16_t> samples(2 * Mixer::c_loopbackRate / c_ticksPerSecond);
        int peak = 0;
        // Long enough for the music to have played more than it had queued at its start.
        for (int frame = 0; frame < 5 * c_ticksPerSecond; ++frame) {
            session.frames();
            if (frame == 4 * c_ticksPerSecond) {
                peak = 0;
                sounds().m_sfxBomb.createAudioSourceAndPlaySFX2DCorrect();
            }
            mixer->render(samples);
            peak = std::max(peak, peakOf(samples));
        }
        // The mixer dithers, so its silence is not exactly 0.
        EXPECT_TRUE(setting.audible ? peak > 1000 : peak <= 2) << setting.sound << ' ' << setting.music << ": " << peak;
    }
}

}
