/*
 * Lays out a 44-byte WAV header that can be read or written as raw memory, and fills one in for
 * given sound data.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace tv {

/// The start of a plain 16-bit WAV file, byte for byte.
struct WavHeader {
    // `sampleCount` counts the samples of all channels together: 100 stereo frames are 200
    // samples, giving a `dataSize` of 400.
    static WavHeader describing(uint32_t sampleRate, size_t channels, size_t sampleCount)
    {
        WavHeader header;
        header.channels = static_cast<uint16_t>(channels);
        header.sampleRate = sampleRate;
        header.bytesPerFrame = static_cast<uint16_t>(channels * sizeof(int16_t));
        header.bytesPerSecond = sampleRate * header.bytesPerFrame;
        header.dataSize = static_cast<uint32_t>(sampleCount * sizeof(int16_t));
        // The RIFF size leaves out its own four bytes and the tag before it.
        header.restOfFileSize = header.dataSize + sizeof(WavHeader) - 8;
        return header;
    }

    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t restOfFileSize = 0;
    char waveAndFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatSize = 16;
    uint16_t encoding = 1;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataSize = 0;
};

static_assert(sizeof(WavHeader) == 44);

}
