#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Component.h"

namespace tv {

/// Plays clips from its object. It keeps its own real time, so it behaves the same with and without a sound card.
class AudioSource : public Component {
public:
    static constexpr int c_delaySamplesPerSecond = 44100;

    static void describe(Description<AudioSource>& d);

    /// Starts `clip` from its beginning, in place of what was playing. Nothing happens while the source is not live.
    void play(int delaySamples = 0);
    /// Plays a clip once, on top of whatever else sounds.
    void playOneShot(const AudioClip* oneShot);
    void stop();
    /// Also while the start is still delayed; one-shots do not count.
    bool isPlaying() const;

    float volume() const { return m_volume; }
    void setVolume(float volume);

    const AudioClip* clip = nullptr;
    float pitch = 1;
    bool loop = false;
    /// 0 plays in the middle; 1 pans fully by where the main camera sees the object.
    float spatialBlend = 0;

private:
    void onDisable() override { stop(); }
    void onAnimate() override { startIfDue(); }
    void startIfDue();
    AudioOutput::Playback playback() const;

    float m_volume = 1;
    bool m_waiting = false;
    double m_startTime = 0;
    double m_endTime = -1;
    AudioOutput::Voice m_voice = 0;
};

}
