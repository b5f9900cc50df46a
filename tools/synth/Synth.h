#pragma once

#include "platform/data/Data.h"

namespace tv {

struct Waveform {
    static constexpr int c_sampleRate = 44100;

    /// One list of samples for an effect, two for music.
    std::vector<std::vector<float>> channels;
};

/// Renders a recipe from data/sounds; docs/data.md describes their form. Throws a `DataError` on a faulty one.
Waveform synthesise(const Data& recipe);

}
