#include "drive/Monkey.h"

#include "board/state/ActionPointsManager.h"
#include "board/state/GameManager.h"
#include "drive/Script.h"
#include "meta/food/FoodManager.h"
#include "scripting/speech/SpeechBubble.h"
#include "scripting/tutorial/TutorialManager.h"
#include "view/camera/CameraManager.h"

#include <fmt/format.h>

#include <ostream>
#include <set>

namespace tv {

namespace {
    constexpr int c_eventsPerRun = 300;
    /// No intro, key flight or scripted walk holds the input for longer.
    constexpr double c_longestHold = 20;

    class MonkeyRun {
    public:
        explicit MonkeyRun(const SessionOptions& options)
            : m_session(options)
            , m_random(options.seed)
        {
        }

        /// What went wrong; empty when all is well.
        std::string playEvent()
        {
            try {
                act();
                checkInvariants();
                return {};
            } catch (const std::exception& failure) {
                return failure.what();
            }
        }

        bool hasQuit() { return m_session.runtime().quitRequested(); }
        const std::string& script() const { return m_script; }

    private:
        template<class... Args> void send(fmt::format_string<Args...> format, Args&&... args)
        {
            const std::string line = fmt::format(format, std::forward<Args>(args)...);
            m_script += line + '\n';
            if (const Data reply = runCommand(m_session, line); !reply["ok"].asFlag())
                throw std::runtime_error(reply["error"].asText());
        }

        glm::ivec2 anyPixel()
        {
            const glm::ivec2 size(m_session.windowSize());
            return {m_random.integer(0, size.x), m_random.integer(0, size.y)};
        }

        void act()
        {
            const int roll = m_random.integer(0, 100);
            if (roll < 45)
                tapNearAvatar();
            else if (roll < 62)
                pressButton();
            else if (roll < 72)
                tapAnywhere();
            else if (roll < 80)
                drag(1);
            else if (roll < 84)
                drag(2);
            else if (roll < 87)
                send("key escape");
            else if (roll < 90)
                send("wheel {}", roll % 2 ? 1 : -1);
            else if (roll < 94)
                leaveAndReturn(roll % 2 == 0);
            else
                send("wait {}", m_random.integer(1, 3));
            send("wait {:.2f}", m_random.value() * m_random.value() * 0.8f);
        }

        void tapAnywhere()
        {
            const glm::ivec2 pixel = anyPixel();
            send("tap {} {}", pixel.x, pixel.y);
        }

        void tapNearAvatar()
        {
            const Handle<CameraManager> camera = CameraManager::Instance();
            if (!camera || !camera->transPlayer())
                return pressButton();
            const Vec3 cell
                = camera->transPlayer()->position() + Vec3 {m_random.integer(-2, 3), 0, m_random.integer(-2, 3)};
            send("tap-world {:.2f} {:.2f}", cell.x, cell.z);
        }

        void pressButton()
        {
            const Data shown = m_session.describeUi();
            const std::vector<Data>& buttons = shown["buttons"].items();
            if (buttons.empty())
                return tapAnywhere();
            send("click {}", buttons[m_random.index(buttons.size())]["path"].asText());
        }

        void drag(int fingers)
        {
            const auto toAnywhere = [&](const char* verb, int finger) {
                const glm::ivec2 pixel = anyPixel();
                send("{} {} {} {}", verb, pixel.x, pixel.y, finger);
            };
            for (int finger = 0; finger < fingers; ++finger)
                toAnywhere("press", finger);
            for (int moves = m_random.integer(1, 5); moves > 0; --moves)
                toAnywhere("move", m_random.integer(0, fingers));
            if (m_random.integer(0, 10) == 0)
                leaveAndReturn(true);
            const int first = m_random.integer(0, fingers);
            for (int i = 0; i < fingers; ++i)
                send("release {}", (first + i) % fingers);
        }

        void leaveAndReturn(bool suspend)
        {
            if (suspend)
                send("suspend");
            send("clock {}", m_random.integer(-4000, 9000));
            if (suspend)
                send("resume");
        }

        static void require(bool holds, const std::string& rule)
        {
            if (!holds)
                throw std::runtime_error(rule);
        }

        void checkInvariants()
        {
            for (const Session::LogLine& line : std::exchange(m_session.log, {}))
                require(line.level != LogLevel::Error, line.text);
            m_session.sounds.clear();

            if (const Handle<ActionPointsManager> energy = ActionPointsManager::Instance())
                require(energy->actionPoints >= 0 && energy->actionPoints <= ActionPointsManager::c_maxActionPoints,
                    "energy is out of range");
            require(preferences().getInt("Coins", 0) >= 0, "coins are negative");
            for (const Handle<Object>& root : world().roots()) {
                if (const Handle<FoodManager> food = root->get<FoodManager>())
                    require(food->iCurrentFood() >= 0 && food->iCurrentFood() <= FoodManager::c_iMaxFood,
                        "food is out of range");
            }
            for (const Handle<Object>& object : world().allObjects()) {
                const Mat4& m = object->matrix();
                if (!std::isfinite(dot(m[0] + m[1] + m[2] + m[3], Vec4(1))))
                    require(false, object->path() + " is not at a finite place");
            }
            if (!holdsInput())
                m_lastFreeTime = timing().time;
            require(timing().time - m_lastFreeTime < c_longestHold, "input does not come back");
        }

        /// The game ignores taps, and nothing on the screen waits for one.
        static bool holdsInput()
        {
            const Handle<GameManager> game = GameManager::Instance();
            const Handle<TutorialManager> tutorial = TutorialManager::Instance();
            const Handle<SpeechBubble> speech = SpeechBubble::Instance();
            return game && game->bIsPaused() && game->eGameState() == GameManager::GameState::Playing
                && !(tutorial && tutorial->bActive()) && !(speech && speech->bActive());
        }

        Session m_session;
        Random m_random;
        std::string m_script;
        double m_lastFreeTime = 0;
    };

    /// Any scene, at any stage of the game, unless the options fix the scene.
    SessionOptions startingPoint(SessionOptions options, Random& random)
    {
        const std::vector<std::string>& scenes = sharedAssets(options.dataFolder).sceneList();
        if (options.scene.empty())
            options.scene = scenes[random.integer(0, 6) == 0 ? 0 : random.index(scenes.size())];
        options.seed = static_cast<uint64_t>(random.integer(0, INT32_MAX));
        const int level = std::atoi(options.scene.c_str()); // NOLINT(cert-err34-c): 0 suits the other scenes
        const std::string progress[] = {fmt::format("Level={}", level > 0 ? level : random.integer(1, 32)),
            fmt::format("Coins={}", random.integer(0, 5))};
        options.stored.insert(options.stored.begin(), std::begin(progress), std::end(progress));
        return options;
    }
}

Data monkey(const SessionOptions& options, int events, std::ostream& replays)
{
    Random random(options.seed);
    std::set<std::string> scenes;
    int played = 0;
    int failures = 0;
    while (played < events) {
        const SessionOptions start = startingPoint(options, random);
        MonkeyRun run(start);
        std::string failure;
        for (const int end = std::min(events, played + c_eventsPerRun);
             played < end && failure.empty() && !run.hasQuit(); ++played) {
            scenes.insert(world().sceneName());
            failure = run.playEvent();
        }
        if (failure.empty())
            continue;
        ++failures;
        replays << fmt::format("# {}\n# terravow-drive run --scene {} --seed {} --size {}x{} --dpi {} --set {}\n{}",
            failure, start.scene, start.seed, start.screen.width, start.screen.height, start.screen.density.x,
            fmt::join(start.stored, " --set "), run.script());
    }

    Data names = Data::list();
    for (const std::string& scene : scenes)
        names.append(Data::text(scene));
    return Data::map({{"events", Data::number(played)}, {"scenes", names}, {"failures", Data::number(failures)}});
}

}
