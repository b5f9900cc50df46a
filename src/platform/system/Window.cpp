/*
 * Opens an SDL window with an OpenGL ES 3 context, shows the game in it between black bars and
 * turns SDL events into game input. The size of the game's screen is settled once, when the window
 * opens. From then on drawing and pointer positions both go through `letterbox()`, which fits that
 * screen into the framebuffer as it is at the moment. `run()` is the main loop: it handles events,
 * works out how many ticks are due, plays them as one frame and sleeps until the next.
 */
#include "platform/system/Window.h"

#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"
#include "platform/system/Runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include <thread>

#ifdef __SANITIZE_ADDRESS__
// The GL driver and D-Bus keep a few blocks for good. To be known by name when leaks are counted, they must stay
// loaded.
extern "C" int dlclose(void*) { return 0; }
// LeakSanitizer looks these two functions up by name. The first hides leaks that come from those
// libraries, the second keeps the list of hidden ones out of the output.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:_mesa.so\nleak:libdbus\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace tv {

namespace {
    constexpr int c_smallestSide = 120;
    constexpr int c_largestSide = 8192;
    constexpr float c_shareOfDisplay = 0.88f;
    constexpr float c_lowestDensity = 96;
    /// A frame that took longer than this was a stall, and counts as one short frame.
    constexpr int c_longestFrameTicks = 6;

    [[noreturn]] void failWithSdl(const char* what)
    {
        throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
    }

    void startVideo()
    {
        // The game treats a mouse as a finger itself.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            failWithSdl("cannot open the display");
    }

    glm::ivec2 fittingSize()
    {
        // These bounds stay in place if SDL cannot tell the real ones.
        SDL_Rect usable {0, 0, 1280, 820};
        SDL_GetDisplayUsableBounds(0, &usable);
        // Counting in thirds keeps the shape at exactly 2:3. On 1920 x 1080 the smaller of 360 and
        // 960 is 360, 88 percent of it is 316 after truncation, and the window becomes 632 x 948.
        const int third = static_cast<int>(c_shareOfDisplay * static_cast<float>(std::min(usable.h / 3, usable.w / 2)));
        return {2 * third, 3 * third};
    }
}

struct Window::Native {
    // When the constructor of `Window` throws, this still runs, so either handle may be null.
    ~Native()
    {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Vec2 pixelSize() const
    {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        return size;
    }

    // In the units of mouse events, which on a high-density display can be larger than the pixels
    // of `pixelSize()`.
    Vec2 windowSize() const
    {
        glm::ivec2 size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        return size;
    }

    /// A new finger takes the lowest free number, so the first one down is the pointer.
    int numberOf(const SDL_TouchFingerEvent& touch)
    {
        // A finger that lifts still gets its number, but its place is freed: with 0 and 1 down,
        // lifting 0 lets the next finger be 0. When all ten places are taken, a further finger
        // gets 10 and is not remembered.
        auto place = std::ranges::find(fingers, touch.fingerId);
        if (place == fingers.end())
            place = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (place != fingers.end())
            *place = touch.type == SDL_FINGERUP ? std::nullopt : std::optional(touch.fingerId);
        return static_cast<int>(place - fingers.begin());
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<Renderer> renderer;
    std::array<std::optional<SDL_FingerID>, 10> fingers;
};

glm::ivec2 parseScreenSize(const std::string& text)
{
    // The `%c` is there to catch leftovers: "480x720" fills two values and passes, while
    // "480x720p" fills three and is refused. Five digits fail as well, because after four of them
    // an "x" must follow.
    glm::ivec2 size {0};
    char rest = 0;
    // NOLINTNEXTLINE(cert-err34-c): the widths rule out an overflow
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.x, &size.y, &rest) != 2
        || std::min(size.x, size.y) < c_smallestSide || std::max(size.x, size.y) > c_largestSide)
        throw std::runtime_error(fmt::format("expected a size such as 480x720, with sides from {} to {}, found '{}'",
            c_smallestSide, c_largestSide, text));
    return size;
}

std::unique_ptr<Window> Window::open(const std::string& title, std::optional<glm::ivec2> size)
{
    startVideo();
    // Without a display SDL falls back on a driver that shows nothing, and the game would run on unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hidden driver that was asked for, by the hint or its environment variable, is let through.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("there is no display to open a window on");
    return std::unique_ptr<Window>(new Window(title, size ? *size : fittingSize(), true));
}

std::unique_ptr<Window> Window::openOffscreen(glm::ivec2 size)
{
    // Only the override priority wins over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SIGINT and SIGTERM keep their usual effect instead of becoming events that wait for
    // `handleEvents()`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    return std::unique_ptr<Window>(new Window("", size, false));
}

Window::Window(const std::string& title, glm::ivec2 size, bool visible)
    : m_native(std::make_unique<Native>())
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags
        = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    m_native->window
        = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!m_native->window)
        failWithSdl("cannot open an OpenGL ES 3 window");
    m_native->context = SDL_GL_CreateContext(m_native->window);
    if (!m_native->context)
        failWithSdl("cannot start OpenGL ES 3");
    // Creating the context also made it current, which the swap interval and GL calls depend on.
    SDL_GL_SetSwapInterval(1);
    m_native->renderer.emplace();

    // Measured in real framebuffer pixels, since a high-density display may give more of them than
    // the size asked for.
    const glm::ivec2 pixels(screenInWindow(glm::ivec2(m_native->pixelSize())).size());
    m_screen = {pixels.x, pixels.y};
    Vec2 density {0};
    // If the display reports no density, the default of `Screen` stays. A reported one is raised
    // to at least 96.
    if (SDL_GetDisplayDPI(0, nullptr, &density.x, &density.y) == 0)
        m_screen.density = glm::max(density, Vec2(c_lowestDensity));
}

Window::~Window() = default;

Rect Window::letterbox() const
{
    const Vec2 room = m_native->pixelSize();
    // The smaller ratio makes the whole screen fit. A 480 x 720 screen in a framebuffer of 1000 x
    // 900 has ratios of about 2.08 and 1.25, so it is drawn at 600 x 900 from x = 200. Rounding
    // keeps its edges on whole pixels.
    const Vec2 ratio = room / m_screen.size();
    const Vec2 size = glm::round(m_screen.size() * std::min(ratio.x, ratio.y));
    const Vec2 corner = glm::floor((room - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 Window::toScreen(Vec2 shareOfWindow) const
{
    // The share counts down from the top, the game's screen up from the bottom, hence the flip. In
    // that 1000 x 900 example, the share (0.5, 0.25) is pixel (500, 675) and lands at (240, 540).
    // A point on a bar comes out below zero or beyond the screen's size.
    const Vec2 pixel = Vec2(shareOfWindow.x, 1 - shareOfWindow.y) * m_native->pixelSize();
    return (pixel - letterbox().min()) / letterbox().size() * m_screen.size();
}

void Window::render(bool withAids)
{
    const Rect box = letterbox();
    m_native->renderer->draw(box, withAids);

    const glm::ivec2 room(m_native->pixelSize());
    const glm::ivec2 low(box.min());
    const glm::ivec2 high(box.max());
    // The scissor confines each clear to one bar: left, right, bottom, top. They come after the
    // game's drawing and so cover whatever reached outside its box.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    for (const SDL_Rect bar : {SDL_Rect {0, 0, low.x, room.y}, {high.x, 0, room.x - high.x, room.y},
             {0, 0, room.x, low.y}, {0, high.y, room.x, room.y - high.y}}) {
        // GL rejects a negative width or height.
        if (bar.w > 0 && bar.h > 0) {
            glScissor(bar.x, bar.y, bar.w, bar.h);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    // Left on, it would clip the next frame to the last bar.
    glDisable(GL_SCISSOR_TEST);
}

void Window::draw(bool withAids)
{
    render(withAids);
    // The buffers are not swapped here, so `picture()` can still read the frame from the back
    // buffer.
    glFinish();
}

Bitmap Window::picture() const
{
    const glm::ivec2 size(m_native->pixelSize());
    // Rows of four-byte pixels meet GL's default alignment, so they follow each other without
    // padding.
    const int pitch = size.x * 4;
    std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const auto row = [&](ptrdiff_t y) { return pixels.begin() + y * pitch; };
    // GL delivers the bottom row first, a bitmap starts at the top. Rows trade places in pairs,
    // and the middle one of an odd height stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return {size.x, size.y, std::move(pixels)};
}

void Window::savePng(const std::string& file) const
{
    Bitmap bitmap = picture();
    // The surface only borrows the pixels, so `bitmap` must outlive it. The format has no alpha,
    // which makes the PNG opaque whatever the framebuffer's alpha holds.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_XBGR8888);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    // Freed before the check, so that a failed save does not leak it; SDL accepts null here.
    SDL_FreeSurface(surface);
    if (!saved)
        failWithSdl("cannot write the screenshot");
}

bool Window::handleEvents(Runtime& runtime)
{
    using Kind = InputEvent::Kind;
    // The mouse posts as finger 0, the same number that the first touch gets.
    const auto mouse = [&](Kind kind, int x, int y) {
        input().post({kind, 0, toScreen(Vec2(x, y) / m_native->windowSize())});
    };

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: // SDL turns SIGINT and SIGTERM into this too.
        case SDL_APP_TERMINATING:
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            runtime.suspend();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            runtime.resume();
            break;
        case SDL_WINDOWEVENT:
            // Every window event checks the state anew. Repeats do no harm, since `suspend()` and
            // `resume()` return at once when nothing changes.
            SDL_GetWindowFlags(m_native->window) & SDL_WINDOW_MINIMIZED ? runtime.suspend() : runtime.resume();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            mouse(Kind::Move, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            input().post({.kind = Kind::Wheel, .wheel = event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Press
                : event.type == SDL_FINGERUP               ? Kind::Release
                                                           : Kind::Move;
            // SDL gives finger positions as shares of the window already, so there is nothing to
            // divide by.
            input().post({kind, m_native->numberOf(event.tfinger), toScreen({event.tfinger.x, event.tfinger.y})});
            break;
        }
        case SDL_KEYDOWN:
            // A held Backspace keeps deleting through key repeat, while Escape and the back key
            // count once per press.
            if (event.key.keysym.sym == SDLK_BACKSPACE)
                input().post({Kind::Backspace});
            else if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                input().post({Kind::Escape});
            break;
        case SDL_TEXTINPUT:
            input().post({.kind = Kind::Text, .text = event.text.text});
            break;
        default:
            break;
        }
    }
    return true;
}

void Window::run(Runtime& runtime)
{
    using Steady = std::chrono::steady_clock;
    constexpr auto tick = std::chrono::nanoseconds(std::chrono::seconds(1)) / c_ticksPerSecond;

    // The instant up to which the game has been run.
    Steady::time_point played = Steady::now();
    while (handleEvents(runtime) && !runtime.quitRequested()) {
        if (runtime.isSuspended()) {
            // With a null event SDL leaves what arrived in the queue, for `handleEvents()` to
            // read.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }
        // The fewest ticks a frame may stand for: at 60 ticks a second, a target of 30 frames
        // would make it 2. The inner `max` keeps a target of zero or less from dividing by zero.
        const int leastTicks = std::max(1, c_ticksPerSecond / std::max(1, timing().targetFrameRate));
        int ticks = static_cast<int>(std::max<int64_t>((Steady::now() - played) / tick, leastTicks));
        // After a stall or a suspension the lost time is skipped, not caught up. With a least of
        // 1, a gap of 7 ticks becomes 1, and `played` is moved so that the addition below brings
        // it to the present.
        if (ticks > std::max(c_longestFrameTicks, leastTicks)) {
            ticks = leastTicks;
            played = Steady::now() - ticks * tick;
        }
        // Only whole ticks are added, so the remainder counts towards the next frame and the game
        // does not drift from real time.
        played += ticks * tick;
        runtime.frame(ticks, [&] {
            render(false);
            SDL_GL_SwapWindow(m_native->window);
        });
        // Half a tick early, which leaves the rest of the wait to the display when it syncs.
        std::this_thread::sleep_until(played + leastTicks * tick - tick / 2);
    }
    // Reached however the loop ended, so the components are told in each case.
    runtime.quit();
}

}
