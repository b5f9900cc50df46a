/*
 * Asks SDL, uname and sysfs about the machine, and holds the arithmetic that places the portrait
 * screen in a window and the form encoding of text.
 */
#include "platform/system/Device.h"

#include "platform/system/Log.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

namespace tv {

void SystemDevice::openLink(const std::string& link)
{
    // SDL starts the system's handler directly, with the link as its one argument.
    if (SDL_OpenURL(link.c_str()) != 0)
        logWarning("cannot open {}: {}", link, SDL_GetError());
}

std::string SystemDevice::model() const
{
    // The product name stays empty when sysfs has none to read. Then uname's machine field stands
    // in, such as "x86_64", or the empty name if uname fails too.
    std::string product;
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    utsname system {};
    if (std::getline(file, product) || uname(&system) != 0)
        return product;
    return system.machine;
}

std::string SystemDevice::operatingSystem() const
{
    utsname system {};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : SDL_GetPlatform();
}

Rect screenInWindow(glm::ivec2 window)
{
    // For 1920 x 1080 this is min(1920, 720) = 720, which leaves bars of 600 on both sides.
    const int width = std::min(window.x, window.y * 2 / 3);
    return {static_cast<float>((window.x - width) / 2), 0, static_cast<float>(width), static_cast<float>(window.y)};
}

std::string percentEncode(std::string_view text)
{
    constexpr std::string_view reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string encoded;
    for (const char letter : text) {
        // A plain char may be signed, and bytes of UTF-8 letters would then be negative.
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < 32 || byte > 126 || reserved.find(letter) != reserved.npos)
            encoded += fmt::format("%{:02x}", byte);
        else
            encoded += letter == ' ' ? '+' : letter;
    }
    return encoded;
}

std::string defaultSaveFolder()
{
    char* path = SDL_GetPrefPath(nullptr, "terravow");
    if (!path)
        throw std::runtime_error(fmt::format("cannot find a folder for the saved game: {}", SDL_GetError()));
    // SDL allocates the path for the caller to free, so it is copied first.
    std::string folder = path;
    SDL_free(path);
    return folder;
}

}
