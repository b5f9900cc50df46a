/*
 * Steps the game's runtime without a window, handing it a clock moved by hand, preferences of its
 * own, and an audio output and a device that keep records. The input methods go through `post`,
 * which queues one event and runs one frame, so events and frames alternate. Points arrive in
 * window pixels and lose the corner of the game's screen before the runtime gets them; `pixelOf`,
 * `click` and `describeUi` add it back. Searches for buttons and texts go through the world afresh
 * on each call and share one visibility test, `shownRect`.
 */
#include "drive/Session.h"

#include "platform/data/Values.h"
#include "platform/system/Window.h"
#include "platform/ui/Widgets.h"

#include <charconv>

namespace tv {

namespace {
    // Both the height at which the ray of `pixelOf` starts and its length, so the ray ends at
    // height 0.
    constexpr float c_aboveAllTiles = 3;

    class RecordedAudio final : public AudioOutput {
    public:
        RecordedAudio(std::vector<std::string>& sounds, AudioOutput* next)
            : m_sounds(sounds)
            , m_next(next ? *next : m_silence)
        {
        }

        Voice play(const AudioClip& clip, const Playback& playback) override
        {
            // Noted before the call is passed on, so the record is the same with or without a real
            // output behind it.
            m_sounds.push_back(clip.name());
            return m_next.play(clip, playback);
        }
        void setVolume(Voice voice, float volume) override { m_next.setVolume(voice, volume); }
        void stop(Voice voice) override { m_next.stop(voice); }
        void setSuspended(bool suspended) override { m_next.setSuspended(suspended); }
        void update() override { m_next.update(); }

    private:
        std::vector<std::string>& m_sounds;
        AudioOutput m_silence;
        // May refer to `m_silence` of this same object, so a copy would go on using the
        // original's.
        AudioOutput& m_next;
    };

    class RecordedDevice final : public Device {
    public:
        explicit RecordedDevice(std::vector<std::string>& links)
            : m_links(links)
        {
        }

        void openLink(const std::string& link) override { m_links.push_back(link); }
        std::string model() const override { return "Driver 1+"; }
        std::string operatingSystem() const override { return "No window"; }

    private:
        std::vector<std::string>& m_links;
    };

    // Runs while the Parts are being built, so a malformed time ends the Session's constructor
    // before there is a runtime.
    UtcTime parseClock(const std::string& text)
    {
        if (const std::optional<UtcTime> time = parseIso8601(text))
            return *time;
        throw std::runtime_error(fmt::format("expected a time such as 2026-12-17T12:00:00Z, found '{}'", text));
    }

    void store(Preferences& preferences, const std::string& assignment)
    {
        // The first sign divides, so the value may hold more of them: "a=b=c" stores "b=c" under
        // "a".
        const size_t equals = assignment.find('=');
        if (equals == std::string::npos)
            throw std::runtime_error(fmt::format("expected KEY=VALUE, found '{}'", assignment));
        const char* end = assignment.data() + assignment.size();
        int number = 0;
        const auto [stop, error] = std::from_chars(assignment.data() + equals + 1, end, number);
        // A value is a number only if the parser takes all of it and it fits an int. "12" is
        // stored as a number; "12a", "1.5", "3000000000" and an empty value are stored as text.
        if (error == std::errc() && stop == end)
            preferences.setInt(assignment.substr(0, equals), number);
        else
            preferences.setText(assignment.substr(0, equals), assignment.substr(equals + 1));
    }

    /// The pixels of a live element of a live canvas, if it can be seen at all.
    std::optional<Rect> shownRect(const Component& element)
    {
        const Handle<UiRect> rect = element.object().get<UiRect>();
        const Handle<Canvas> canvas = element.object().getAbove<Canvas>();
        if (!element.isLive() || !rect || !canvas || !canvas->isLive())
            return {};
        // Starts at the element itself, so its own group counts too. One group with no opacity
        // anywhere above hides the element, while an opacity of 0.01 still counts as shown.
        for (Handle<Object> above = element.object(); above; above = above->parent()) {
            if (const Handle<UiGroup> group = above->get<UiGroup>(); group && group->opacity <= 0)
                return {};
        }
        // Overlapping the screen in part is enough, and the rectangle is returned whole, not cut
        // to the screen. Anything under one pixel wide or high counts as hidden.
        const Rect pixels = rect->screenRect();
        const bool shows
            = pixels.width >= 1 && pixels.height >= 1 && pixels.overlaps({0, 0, screen().size().x, screen().size().y});
        return shows ? std::optional(pixels) : std::nullopt;
    }

    bool isShown(const UiText& text) { return !text.text().empty() && text.shownColor().a > 0 && shownRect(text); }
}

// Session declares `m_parts` before `m_runtime`, so the runtime is destroyed first, while the
// clock, audio and preferences it was given still exist. The lists `log`, `sounds` and `links` are
// declared earlier still and outlive both; the records here write to them by reference.
struct Session::Parts {
    Parts(Session& session, const SessionOptions& options)
        : capture([&session](LogLevel level, const std::string& text) {
            session.log.push_back({level, text});
        })
        , preferences(options.saveFolder.empty() ? Preferences() : Preferences(options.saveFolder))
        , clock(parseClock(options.clock))
        , audio(session.sounds, options.audio)
        , device(session.links)
    {
    }

    // Comes first so that what is logged while the later members are built is recorded too.
    LogCapture capture;
    Preferences preferences;
    ManualClock clock;
    RecordedAudio audio;
    RecordedDevice device;
    /// Counts on while the game stands still.
    long framesPassed = 0;
    // The last point of each finger, in pixels of the game's screen. `release` takes no point and
    // sends this one; a finger that was never down gets (0, 0).
    std::map<int, Vec2> fingers;
    glm::ivec2 windowSize {0};
    /// Where the game's screen lies in the window.
    Rect area;
    std::unique_ptr<Window> window;
};

Assets& sharedAssets(const std::string& dataFolder)
{
    // A map keeps its entries in place, so references already handed out stay valid when another
    // folder is added. The key is the text as given: two spellings of one folder are loaded
    // separately.
    static std::map<std::string, Assets> loaded;
    return loaded.try_emplace(dataFolder, AssetFolders::locate(dataFolder)).first->second;
}

Session::Session(const SessionOptions& options)
    : m_parts(std::make_unique<Parts>(*this, options))
{
    for (const std::string& assignment : options.stored)
        store(m_parts->preferences, assignment);
    m_parts->windowSize = {options.screen.width, options.screen.height};
    m_parts->area = screenInWindow(m_parts->windowSize);
    // The runtime gets the size of the area, not of the window, so it knows nothing of the bars
    // around it.
    const glm::ivec2 pixels(m_parts->area.size());
    m_runtime = std::make_unique<Runtime>(Outside {sharedAssets(options.dataFolder), m_parts->preferences,
        m_parts->clock, m_parts->audio, m_parts->device, {pixels.x, pixels.y, options.screen.density}, options.seed});
    m_runtime->start(options.scene);
}

// Defined here because deleting `m_parts` needs the complete type of Parts, which the header only
// declares.
Session::~Session() = default;

bool Session::isRunning() const { return !m_runtime->isSuspended() && !m_runtime->quitRequested(); }

void Session::frames(int count)
{
    using namespace std::chrono;
    // Whole microseconds that add up to exact seconds.
    const auto clockAt = [](long frame) { return microseconds(frame * 1'000'000 / c_ticksPerSecond); };
    for (int i = 0; i < count; ++i) {
        const long frame = m_parts->framesPassed++;
        // The difference of two rounded times, not one rounded length, so no error builds up. At
        // 60 ticks a second the steps are 16666, 16667 and 16667 microseconds, exactly 50000 for
        // three frames. The clock moves even while the game is not running.
        m_parts->clock.advance(clockAt(frame + 1) - clockAt(frame));
        if (isRunning())
            m_runtime->frame();
        // Asked after the frame, so a request made during it is answered before the next one.
        if (m_runtime->quitRequested())
            m_runtime->quit();
    }
}

// Rounds to the nearest frame. At 60 ticks a second 0.1 s is 6 frames, and 0.005 s runs none.
void Session::wait(float realSeconds) { frames(static_cast<int>(std::lround(realSeconds * c_ticksPerSecond))); }

bool Session::waitUntil(const std::function<bool()>& condition, float limitSeconds)
{
    // Tested before each frame, so a condition that already holds costs no frame. It is then
    // evaluated once more for the return value, so it should have no side effects.
    for (long left = std::lround(limitSeconds * c_ticksPerSecond); left > 0 && !condition(); --left)
        frames();
    return condition();
}

void Session::post(InputEvent event)
{
    // An event for a game that is not running is dropped, but its frame still passes, so a script
    // takes the same time either way.
    if (isRunning())
        input().post(std::move(event));
    frames();
}

void Session::press(Vec2 point, int finger)
{
    post({InputEvent::Kind::Press, finger, m_parts->fingers[finger] = point - screenArea().min()});
}
void Session::move(Vec2 point, int finger)
{
    post({InputEvent::Kind::Move, finger, m_parts->fingers[finger] = point - screenArea().min()});
}
void Session::release(int finger) { post({InputEvent::Kind::Release, finger, m_parts->fingers[finger]}); }
void Session::escape() { post({InputEvent::Kind::Escape}); }
void Session::wheel(float amount) { post({.kind = InputEvent::Kind::Wheel, .wheel = amount}); }
void Session::type(std::string text) { post({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }

void Session::tap(Vec2 point)
{
    // Two events and so two frames: the game gets a frame with the finger down before it is
    // lifted.
    press(point);
    release();
}

Vec2 Session::pixelOf(float x, float z) const
{
    if (!Camera::main())
        throw std::runtime_error("the scene has no main camera");
    const LayerMask tiles = 1u << assets().layerNamed(Data::word("Tile10"));
    // A hit gives the top of the tile, a miss falls back to height 0. The height matters because a
    // tilted camera shows points above one another at different pixels.
    const std::optional<RayHit> top = physics().castRay({x, c_aboveAllTiles, z}, c_down, c_aboveAllTiles, tiles);
    return toWindow(Camera::main()->worldToScreen(top ? top->point : Vec3(x, 0, z)));
}

// Does not ask whether the element is shown; `clickButton` has that checked by `findButton` first.
void Session::click(const Object& element)
{
    const Handle<UiRect> rect = element.get<UiRect>();
    if (!rect)
        throw std::runtime_error(element.path() + " is not a UI element");
    const Rect pixels = rect->screenRect();
    // Cuts the element to the screen. One that reaches from x = -40 to 60 is tapped at 30, not at
    // its own middle, 10. With nothing left on the screen the tap goes to the element's own
    // middle, outside.
    const Vec2 low = max(pixels.min(), Vec2(0)), high = min(pixels.max(), screen().size());
    tap(toWindow(low.x < high.x && low.y < high.y ? (low + high) / 2.0f : pixels.center()));
}

Handle<Object> Session::findButton(const std::string& call) const
{
    for (const Handle<UiButton>& button : world().findAll<UiButton>()) {
        // Only visibility is tested, not `interactable`, so a button that is switched off can be
        // found and clicked.
        if (std::ranges::count(button->calls(), call, &Call::name) != 0 && shownRect(*button))
            return button->object();
    }
    return {};
}

void Session::clickButton(const std::string& call)
{
    const Handle<Object> button = findButton(call);
    if (!button)
        throw std::runtime_error("no button on the screen calls " + call);
    click(*button);
}

Data Session::describeUi() const
{
    // Reports rectangles in the same window pixels that `press` and `tap` take, so a reader can
    // tap what it reads.
    const auto inWindow = [&](Rect rect) {
        rect.x += screenArea().x;
        rect.y += screenArea().y;
        return writeValue(rect);
    };
    Data texts = Data::list();
    for (const Handle<UiText>& text : world().findAll<UiText>()) {
        if (isShown(*text))
            texts.append(Data::map({{"path", Data::text(text->object().path())}, {"text", Data::text(text->text())},
                {"rect", inWindow(*shownRect(*text))}}));
    }
    Data buttons = Data::list();
    for (const Handle<UiButton>& button : world().findAll<UiButton>()) {
        const std::optional<Rect> rect = shownRect(*button);
        if (!rect)
            continue;
        Data calls = Data::list();
        for (const Call& call : button->calls())
            calls.append(Data::text(call.name));
        buttons.append(Data::map({{"path", Data::text(button->object().path())}, {"rect", inWindow(*rect)},
            {"interactable", Data::flag(button->interactable)}, {"calls", calls}}));
    }
    return Data::map({{"screen", writeValue(screenArea())}, {"texts", texts}, {"buttons", buttons}});
}

bool Session::showsText(std::string_view wanted) const
{
    // An empty `wanted` is contained in every text, so it asks whether any text is shown at all.
    return std::ranges::any_of(world().findAll<UiText>(),
        [&](const Handle<UiText>& text) { return text->text().find(wanted) != std::string::npos && isShown(*text); });
}

Vec2 Session::windowSize() const { return m_parts->windowSize; }

Rect Session::screenArea() const { return m_parts->area; }

void Session::moveClock(double secondsForward)
{
    // Moves only the clock and runs no frame, so the game has no chance to react before the next
    // one.
    m_parts->clock.advance(std::chrono::microseconds(std::llround(secondsForward * 1e6)));
}

Window& Session::window()
{
    if (!m_parts->window)
        m_parts->window = Window::openOffscreen(m_parts->windowSize);
    return *m_parts->window;
}

void Session::screenshot(const std::string& file, bool withAids)
{
    // Draws the scene as it stands, without running a frame. Drawing must come first, as the file
    // is saved from its result.
    window().draw(withAids);
    window().savePng(file);
}

std::vector<std::string> Session::complaints() const
{
    std::vector<std::string> texts;
    for (const LogLine& line : log) {
        if (line.level != LogLevel::Info)
            texts.push_back(line.text);
    }
    return texts;
}

}
