/*
 * Switches between two pieces of music by fading one volume tween down while the other goes up.
 * m_bMusic gates the fades and is loaded from the save on the first frame; toggleMusic flips it
 * and writes it back. Turning music off stops both sources, so turning it on has to start one
 * again.
 */
#include "core/audio/MusicManager.h"

#include "core/save/SaveGame.h"
#include "core/tweens/EffectTweens.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(MusicManager, Component);
TV_COMPONENT(AudioWatcher, Component);

void MusicManager::describe(Description<MusicManager>& d)
{
    d.required("m_twMap", &MusicManager::m_twMap);
    d.required("m_twLevel", &MusicManager::m_twLevel);
    d.state("m_bMusic", &MusicManager::m_bMusic);
    d.operation("playLevelMusic", &MusicManager::playLevelMusic);
    d.operation("playMapMusic", &MusicManager::playMapMusic);
    d.operation("toggleMusic", &MusicManager::toggleMusic);
    d.operation("muteAll", &MusicManager::muteAll);
}

void MusicManager::onFirstFrame()
{
    m_bMusic = SaveGame::bIntToBool(SaveGame::Instance()->getMusic());
    if (!m_bMusic)
        muteAll();
}

void MusicManager::playMusic(TweenAudioVolume& _twFadeOut, TweenAudioVolume& _twFadeIn)
{
    // Asking again for the piece that is already playing at full volume must not restart it.
    const bool alreadyUp = _twFadeIn.fVal() == 1 && _twFadeIn.m_audioSource->isPlaying();
    if (!m_bMusic || alreadyUp)
        return;
    // Direction first, then play: each tween serves as the fade-in of its piece at one time and as
    // the fade-out at another.
    _twFadeOut.setReverse();
    _twFadeOut.play();
    _twFadeIn.setForward();
    _twFadeIn.play();
    _twFadeIn.m_audioSource->play();
}

void MusicManager::toggleMusic(bool _bOnMap)
{
    m_bMusic = !m_bMusic;
    if (m_bMusic) {
        TweenAudioVolume& resumed = _bOnMap ? *m_twMap : *m_twLevel;
        resumed.unmute();
        resumed.m_audioSource->play();
    } else {
        muteAll();
    }
    SaveGame::Instance()->setMusic(SaveGame::iBoolToInt(m_bMusic));
}

void MusicManager::muteAll()
{
    // Stops both, as either may be sounding in the middle of a fade.
    for (const Handle<TweenAudioVolume>& tween : {m_twMap, m_twLevel}) {
        tween->m_audioSource->stop();
        tween->mute();
    }
}

}
