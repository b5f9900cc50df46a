#pragma once

#include "platform/math/Math.h"

#include <glm/ext/vector_int2.hpp>

#include <string>

namespace tv {

/// The game's screen, in pixels from the bottom left. It keeps its size for the whole run.
struct Screen {
    int width = 480;
    int height = 720;
    /// Dots per inch, horizontally and vertically.
    Vec2 density {160, 160};

    Vec2 size() const { return {width, height}; }
    /// Pixels per UI unit: 1 on the 480 x 720 screen that the UI is laid out for.
    float uiScale() const { return (size().x / 480 + size().y / 720) / 2; }
};

/// The machine and its operating system.
class Device {
public:
    virtual ~Device() = default;

    /// Hands a web, store or mail link to the system.
    virtual void openLink(const std::string& link) = 0;
    virtual std::string model() const = 0;
    virtual std::string operatingSystem() const = 0;
};

class SystemDevice final : public Device {
public:
    void openLink(const std::string& link) override;
    std::string model() const override;
    std::string operatingSystem() const override;
};

/// Where the game's screen lies in a window of that many pixels. The UI is laid out for 480 x 720, so a window as wide
/// as 2:3 or narrower is all screen. A wider one, a landscape monitor say, holds the largest 2:3 screen that fits, in
/// its middle and pixel for pixel, so that the portrait game shows whole and sharp between bars.
Rect screenInWindow(glm::ivec2 window);

const Screen& screen();
Device& device();
/// Ends the run once this frame is over.
void requestQuit();

/// Form encoding: a space becomes "+", and whatever is unsafe in a link "%" with two lowercase hex digits.
std::string percentEncode(std::string_view text);
/// Where this user's saved game belongs.
std::string defaultSaveFolder();

}
