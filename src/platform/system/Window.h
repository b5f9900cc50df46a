#pragma once

#include "platform/render/Sprite.h"
#include "platform/system/Device.h"

#include <memory>
#include <optional>

namespace tv {

class Runtime;

/// A GL surface with a renderer: the player's window, or an unseen one for screenshots. Failing to open throws.
class Window {
public:
    /// Without a size, the largest portrait window that suits the display.
    static std::unique_ptr<Window> open(const std::string& title, std::optional<glm::ivec2> size);
    /// Of that many pixels, which `screenInWindow` shares between the game's screen and bars.
    static std::unique_ptr<Window> openOffscreen(glm::ivec2 size);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The part of the window that the game is drawn in, as `screenInWindow` chose it when the window opened. Pixels
    /// outside it are bars, and after a resize it is scaled to fit.
    const Screen& screen() const { return m_screen; }

    /// Runs the game at its frame rate until it, the player or a signal ends it.
    void run(Runtime& runtime);
    /// Draws the present run and waits until the picture is complete.
    void draw(bool withAids = false);
    /// What was drawn last.
    Bitmap picture() const;
    void savePng(const std::string& file) const;

private:
    struct Native;

    Window(const std::string& title, glm::ivec2 size, bool visible);
    /// Where the game's screen lies in the framebuffer.
    Rect letterbox() const;
    Vec2 toScreen(Vec2 shareOfWindow) const;
    /// False once the window is to close.
    bool handleEvents(Runtime& runtime);
    void render(bool withAids);

    std::unique_ptr<Native> m_native;
    Screen m_screen;
};

/// "480x720"; throws on anything else.
glm::ivec2 parseScreenSize(const std::string& text);

}
