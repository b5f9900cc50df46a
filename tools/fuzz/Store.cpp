// Whatever the save file holds, the game starts on the world map.
#include "fuzz/Fuzz.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    const fs::path folder = fs::temp_directory_path() / fmt::format("terravow-fuzz-{}", ::getpid());
    fs::create_directories(folder);
    std::ofstream(folder / "save.json", std::ios::binary) << std::string_view(bytes, size);
    tv::Session session({.saveFolder = folder});
    tv::playWithoutError(session);
    fs::remove_all(folder);
    return 0;
}
