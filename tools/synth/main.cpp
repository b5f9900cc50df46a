/*
 * Turns recipe files into WAV files, one per recipe entry, named after its key in the output
 * folder. Each file is read whole, parsed, then rendered and written entry by entry. The first
 * failure ends the run with exit code 1, leaving sounds already written in place.
 */
#include "synth/Synth.h"

#include "platform/audio/WavHeader.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace tv;

static void writeWav(const std::filesystem::path& path, const Waveform& sound)
{
    std::vector<int16_t> samples;
    for (size_t i = 0; i < sound.channels.front().size(); ++i) {
        // WAV interleaves channels, so two channels of 3 samples give 6 values. Every channel must
        // be as long as the first.
        for (const std::vector<float>& channel : sound.channels)
            samples.push_back(static_cast<int16_t>(std::lround(channel[i] * INT16_MAX)));
    }
    const WavHeader header = WavHeader::describing(Waveform::c_sampleRate, sound.channels.size(), samples.size());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(samples.data()), header.dataSize);
    // Flushing here also catches an earlier failed open or write, which the destructor would
    // swallow.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

int main(int argc, char** argv)
try {
    if (argc < 3)
        throw std::runtime_error("usage: terravow-synth OUTPUT_FOLDER RECIPE_FILE...");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (int i = 2; i < argc; ++i) {
        std::ostringstream text;
        // Inserting no characters sets the fail bit, so an empty file is rejected like a missing
        // one.
        if (!(text << std::ifstream(argv[i]).rdbuf()))
            throw std::runtime_error(std::string("cannot read ") + argv[i]);
        const Data recipes = Data::fromYaml(text.str(), argv[i]);
        for (const Data& recipe : recipes.entries())
            writeWav(folder / (recipe.key() + ".wav"), synthesise(recipe));
    }
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
