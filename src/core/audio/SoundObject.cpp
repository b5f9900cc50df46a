/*
 * Plays an effect either on a source that the caller supplies or on one spawned for the purpose. A
 * missing clip, or a sound or music setting that is off, ends the call quietly. Spawned sources
 * come from the PrefabManager's template, are set up by AudioSourceToPlace::play, and are removed
 * by their AutoDestroy after the clip unless it loops.
 */
#include "core/audio/SoundObject.h"

#include "core/PrefabManager.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(AudioSourceToPlace, Component);

namespace {

    /// How long a throw-away source outlives its clip.
    constexpr float c_lingerTime = 1;

    // Converts the delay from seconds into whole samples, dropping any fraction, since the source
    // takes its delay in samples.
    void startClip(AudioSource& source, const AudioClip& clip, float volume, float delay)
    {
        source.clip = &clip;
        source.setVolume(volume);
        source.play(static_cast<int>(delay * AudioSource::c_delaySamplesPerSecond));
    }

}

void SoundObject::describe(Description<SoundObject>& d)
{
    d.field("m_clip", &SoundObject::m_clip);
    d.field("m_fVolume", &SoundObject::m_fVolume);
    d.field("m_fDelay", &SoundObject::m_fDelay);
}

AudioSourceToPlace& SoundObject::initCreateAudioSourceAndPlay()
{
    return *world().spawn(PrefabManager::Instance()->m_goAudioSourcePrefab).get<AudioSourceToPlace>();
}

Handle<AudioSource> SoundObject::createAudioSourceAndPlaySFX3D(Vec3 _v3Pos) const
{
    if (!m_clip || !sounds().bSound())
        return {};
    return initCreateAudioSourceAndPlay().playSFX(_v3Pos, *m_clip, m_fVolume, m_fDelay, 1);
}

Handle<AudioSource> SoundObject::createAudioSourceAndPlaySFX2D(float _fPitch, bool _bPlayAnyways) const
{
    // _bPlayAnyways overrides the sound setting but not a missing clip.
    if (!m_clip || !(sounds().bSound() || _bPlayAnyways))
        return {};
    return initCreateAudioSourceAndPlay().playSFX(c_zero, *m_clip, m_fVolume, m_fDelay, _fPitch);
}

void SoundObject::createAudioSourceAndPlaySFX2D(bool _bInverted) const
{
    if (_bInverted)
        createAudioSourceAndPlaySFX2DInverted();
    else
        createAudioSourceAndPlaySFX2DCorrect();
}

void SoundObject::createAudioSourceAndPlaySFX2DCorrect() const { createAudioSourceAndPlaySFX2D(1, false); }

void SoundObject::createAudioSourceAndPlaySFX2DInverted() const
{
    // Sound is off at this point, so the call has to pass true to get past the setting.
    if (!sounds().bSound())
        createAudioSourceAndPlaySFX2D(1, true);
}

Handle<AudioSource> SoundObject::createAudioSourceAndPlayMusic() const
{
    // Follows the music setting, not the sound setting.
    if (!m_clip || !MusicManager::Instance()->bMusic())
        return {};
    // m_fDelay plays no part here: music starts without a wait.
    return initCreateAudioSourceAndPlay().playMusic(*m_clip, m_fVolume);
}

void SoundObject::playOneShot(AudioSource& _audioSource) const
{
    if (!m_clip || !sounds().bSound())
        return;
    // Set now even when the clip has to wait, as the delayed path does not set it.
    _audioSource.setVolume(m_fVolume);
    if (m_fDelay == 0)
        _audioSource.playOneShot(m_clip);
    else
        sounds().delayedPlayOneShot(_audioSource, *this);
}

void SoundObject::play(AudioSource& _audioSource) const
{
    if (m_clip && sounds().bSound())
        startClip(_audioSource, *m_clip, m_fVolume, m_fDelay);
}

void AudioSourceToPlace::describe(Description<AudioSourceToPlace>& d)
{
    d.required("m_trans", &AudioSourceToPlace::m_trans);
    d.required("m_audioSource", &AudioSourceToPlace::m_audioSource);
    d.required("m_autoDestroy", &AudioSourceToPlace::m_autoDestroy);
}

AudioSource& AudioSourceToPlace::playSFX(
    Vec3 _v3Pos, const AudioClip& _audioClip, float _fVolume, float _fDelay, float _fPitch)
{
    return play(_v3Pos, _audioClip, _fVolume, _fDelay, false, false, _fPitch);
}

AudioSource& AudioSourceToPlace::playMusic(const AudioClip& _audioClip, float _fVolume)
{
    return play(c_zero, _audioClip, _fVolume, 0, true, true, 1);
}

AudioSource& AudioSourceToPlace::play(
    Vec3 _v3Pos, const AudioClip& _audioClip, float _fVolume, float _fDelay, bool _bLoop, bool _b2D, float _fPitch)
{
    if (_b2D)
        m_audioSource->spatialBlend = 0;
    else
        m_trans->setPosition(_v3Pos);

    // A looping clip has no end to count towards, so no countdown is started for it here.
    if (!_bLoop) {
        // The countdown starts now, but the clip only after its delay.
        m_autoDestroy->destroyDelay = _fDelay + _audioClip.length() + c_lingerTime;
        // Must come after the assignment, because startAutoDestroy reads destroyDelay when it is
        // called. A delay of 0.5 and a clip of 2 seconds give 0.5 + 2 + 1 = 3.5.
        m_autoDestroy->startAutoDestroy();
    }
    m_audioSource->loop = _bLoop;
    m_audioSource->pitch = _fPitch;
    startClip(*m_audioSource, _audioClip, _fVolume, _fDelay);
    return *m_audioSource;
}

}
