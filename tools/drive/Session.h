#pragma once

#include "platform/data/Assets.h"
#include "platform/system/Log.h"
#include "platform/system/Runtime.h"

namespace tv {

class Window;

struct SessionOptions {
    /// Empty for the data beside the program.
    std::string dataFolder;
    /// Empty for a store in memory.
    std::string saveFolder;
    /// "KEY=VALUE", stored before the first scene.
    std::vector<std::string> stored;
    /// Empty for the world map.
    std::string scene;
    uint64_t seed = 1;
    /// The driver's pixels, as a player's window would have them. A window wider than 2:3 shows the game's screen in
    /// its middle (`screenInWindow`).
    Screen screen;
    std::string clock = "2026-12-17T12:00:00Z";
    /// Gets the sound too, beside the record of it.
    AudioOutput* audio = nullptr;
};

/// The assets of a data folder, loaded once and shared by all sessions of this process.
Assets& sharedAssets(const std::string& dataFolder = {});

/// One run of the real game without a window, with a recorded outside. Only one can exist at a time. The first scene is
/// created on return, and has not had a frame yet. Whatever cannot be done throws. Its pixels are those of the window
/// that the options describe, bars and all; those of the game's own screen are turned into them by `toWindow`.
class Session {
public:
    struct LogLine {
        LogLevel level = LogLevel::Info;
        std::string text;
    };

    explicit Session(const SessionOptions& options = {});
    ~Session();

    void frames(int count = 1);
    void wait(float realSeconds);
    /// Runs frames until the condition holds; false if that takes longer than the limit.
    bool waitUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    // Each of these is one event followed by one frame.
    void press(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void release(int finger = 0);
    void escape();
    void wheel(float amount);
    void type(std::string text);

    void tap(Vec2 point);
    /// The pixel that shows that board point, or the top of the tile on it. It may lie off the screen.
    Vec2 pixelOf(float x, float z) const;
    void tapWorld(float x, float z) { tap(pixelOf(x, z)); }
    /// A tap in the middle of a UI element, or of as much of it as is on the screen.
    void click(const Object& element);
    /// The same for the first shown button that has that call, such as "PauseMenu.showPauseMenu".
    void clickButton(const std::string& call);
    /// Empty when no such button is on the screen.
    Handle<Object> findButton(const std::string& call) const;
    /// The texts and buttons on the screen, in the form of the `ui` command.
    Data describeUi() const;
    /// Whether some text on the screen contains this.
    bool showsText(std::string_view text) const;

    /// The driver's pixels, from the bottom left.
    Vec2 windowSize() const;
    /// Where the game's screen lies among them.
    Rect screenArea() const;
    /// The driver's pixel that shows this pixel of the game's screen.
    Vec2 toWindow(Vec2 screenPixel) const { return screenPixel + screenArea().min(); }

    void moveClock(double secondsForward);
    void screenshot(const std::string& file, bool withAids = false);
    /// An unseen one, opened on first use.
    Window& window();
    Runtime& runtime() { return *m_runtime; }

    /// The warnings and errors among `log`.
    std::vector<std::string> complaints() const;

    // Recorded until someone clears them.
    std::vector<LogLine> log;
    /// Clip names.
    std::vector<std::string> sounds;
    std::vector<std::string> links;

private:
    struct Parts;

    /// False in the background, and for good once the player has quit.
    bool isRunning() const;
    void post(InputEvent event);

    std::unique_ptr<Parts> m_parts;
    std::unique_ptr<Runtime> m_runtime;
};

}
