#pragma once

#include "platform/audio/AudioClip.h"

#include <span>

namespace tv {

/// Where sound goes. This base plays nothing, which is what a machine without a sound card gets.
class AudioOutput {
public:
    using Voice = int;

    struct Playback {
        float volume = 1;
        float pitch = 1;
        /// -1 is left, 1 is right; only mono clips are panned.
        float pan = 0;
        bool loop = false;
    };

    virtual ~AudioOutput() = default;

    /// A voice that has ended may still be named; that does nothing.
    virtual Voice play(const AudioClip&, const Playback&) { return 0; }
    virtual void setVolume(Voice, float /*volume*/) { }
    virtual void stop(Voice) { }
    virtual void setSuspended(bool /*suspended*/) { }
    /// Once a frame.
    virtual void update() { }
};

/// Mixes through OpenAL.
class Mixer : public AudioOutput {
public:
    static constexpr int c_loopbackRate = 44100;

    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> openSoundCard();
    /// A mixer whose output is fetched with `render`.
    static std::unique_ptr<Mixer> openLoopback();

    /// Mixes the next stereo frames into `samples`.
    virtual void render(std::span<int16_t> samples) = 0;
};

AudioOutput& audioOutput();

}
