/*
 * Checks the header of a WAV file and keeps only its format and length; the samples are read from
 * the file again at each request.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/WavHeader.h"

#include <algorithm>
#include <fstream>

namespace tv {

void AudioClip::load(const Data& source, Assets&)
{
    m_path = source.asText();
    WavHeader header {};
    // Opened at its end, so that `tellg` gives the file's size.
    std::ifstream file(m_path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    file.seekg(0).read(reinterpret_cast<char*>(&header), sizeof header);
    // The stream test comes first: it also refuses a file too short to fill the header.
    if (!file || std::string_view(header.riff, 4) != "RIFF" || std::string_view(header.data, 4) != "data"
        || header.bitsPerSample != 16 || header.channels < 1 || header.channels > 2 || header.sampleRate == 0)
        throw DataError(m_path + ": expected a plain 16-bit WAV file");
    m_sampleRate = static_cast<int>(header.sampleRate);
    m_channels = header.channels;
    // A file cut short still says in its header how much it held, and that may be hours: it holds what is left.
    const auto held = std::min(static_cast<uintmax_t>(header.dataSize), static_cast<uintmax_t>(size) - sizeof header);
    // The division drops a frame that was cut in half: 10 bytes of stereo hold 2 whole frames.
    m_frames = held / (sizeof(int16_t) * header.channels);
}

std::vector<int16_t> AudioClip::readFrames(size_t first, size_t count) const
{
    const auto channels = static_cast<size_t>(m_channels);
    // Limited first, so that the unsigned subtraction below cannot wrap round; a start past the
    // end yields no samples.
    first = std::min(first, m_frames);
    std::vector<int16_t> samples(std::min(count, m_frames - first) * channels);
    std::ifstream file(m_path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(sizeof(WavHeader) + first * channels * sizeof(int16_t)));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
    return samples;
}

}
