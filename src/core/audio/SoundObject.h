#pragma once

#include "platform/scene/Object.h"

namespace tv {

class AudioClip;
class AudioSource;
class AudioSourceToPlace;
class AutoDestroy;

/// One sound effect. Without a clip, or while sound is off, it plays nothing and returns no source.
struct SoundObject {
    static void describe(Description<SoundObject>& d);

    Handle<AudioSource> createAudioSourceAndPlaySFX3D(Vec3 _v3Pos) const;
    Handle<AudioSource> createAudioSourceAndPlaySFX2D(float _fPitch, bool _bPlayAnyways) const;
    /// The inverted form plays only while sound is off: it is the click of the switch that turns sound on.
    void createAudioSourceAndPlaySFX2D(bool _bInverted) const;
    void createAudioSourceAndPlaySFX2DCorrect() const;
    void createAudioSourceAndPlaySFX2DInverted() const;
    /// Loops the clip, if music is on.
    Handle<AudioSource> createAudioSourceAndPlayMusic() const;

    /// On top of whatever the source plays.
    void playOneShot(AudioSource& _audioSource) const;
    /// In place of whatever the source plays.
    void play(AudioSource& _audioSource) const;

    static AudioSourceToPlace& initCreateAudioSourceAndPlay();

    const AudioClip* m_clip = nullptr;
    float m_fVolume = 1;
    float m_fDelay = 0;
};

/// A throw-away source: it plays one clip and then removes its object.
class AudioSourceToPlace : public Component {
public:
    static void describe(Description<AudioSourceToPlace>& d);

    AudioSource& playSFX(Vec3 _v3Pos, const AudioClip& _audioClip, float _fVolume, float _fDelay, float _fPitch);
    AudioSource& playMusic(const AudioClip& _audioClip, float _fVolume);
    AudioSource& play(
        Vec3 _v3Pos, const AudioClip& _audioClip, float _fVolume, float _fDelay, bool _bLoop, bool _b2D, float _fPitch);

private:
    Handle<Object> m_trans;
    Handle<AudioSource> m_audioSource;
    Handle<AutoDestroy> m_autoDestroy;
};

}
