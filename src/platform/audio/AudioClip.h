#pragma once

#include "platform/data/Assets.h"

#include <cstdint>

namespace tv {

/// A 16-bit WAV file that the build synthesised. Only its header is kept in memory.
class AudioClip : public Asset {
public:
    static constexpr const char* c_folder = "clips";

    /// In seconds.
    float length() const { return static_cast<float>(m_frames) / static_cast<float>(m_sampleRate); }
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    size_t frames() const { return m_frames; }
    /// Interleaved samples from the file; fewer frames than asked for at its end.
    std::vector<int16_t> readFrames(size_t first, size_t count) const;

private:
    void load(const Data& source, Assets& assets) override;

    std::string m_path;
    int m_sampleRate = 1;
    int m_channels = 1;
    size_t m_frames = 0;
};

}
