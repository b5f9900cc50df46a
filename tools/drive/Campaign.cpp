#include "drive/Campaign.h"

#include "drive/Bot.h"
#include "meta/flow/PendingLaunch.h"
#include "meta/food/FoodManager.h"
#include "meta/levels/LevelButtonScript.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "platform/ui/Widgets.h"
#include "scripting/narration/NarrationManager.h"
#include "scripting/speech/SpeechBubble.h"

#include <filesystem>

namespace tv {

namespace {
    constexpr int c_maxAttemptsPerLevel = 40;
    constexpr int c_maxStepsOnMap = 200;
    /// Long enough for the batteries of a full bar to reach the reward panel.
    constexpr float c_rewardTime = 5;
    constexpr float c_introTime = 3.5f;

    class Playthrough {
    public:
        Playthrough(const SessionOptions& options, std::string screenshotFolder)
            : m_session(options)
            , m_screenshotFolder(std::move(screenshotFolder))
        {
        }

        Data play()
        {
            Data faults = Data::list();
            try {
                const std::vector<std::string>& scenes = assets().sceneList();
                for (auto level = scenes.begin() + 1; level != scenes.end(); ++level) {
                    if (level->starts_with('Z') && preferences().getInt("Bonus_Post_W3", 0) != 1)
                        buyBonusWorld();
                    win(*level);
                    m_won.append(Data::text(*level));
                }
                settleOnMap();
            } catch (const std::exception& failure) {
                faults.append(Data::text(fmt::format("in scene {}: {}", world().sceneName(), failure.what())));
                screenshot("fault");
            }
            for (const std::string& complaint : m_session.complaints())
                faults.append(Data::text(complaint));
            m_session.runtime().quit();
            return Data::map({{"won", m_won}, {"attempts", Data::number(m_attempts)},
                {"replaysForCoins", Data::number(m_replays)}, {"store", preferences().toData()}, {"faults", faults}});
        }

    private:
        static bool onMap() { return world().sceneIndex() == 0; }

        void screenshot(const std::string& what)
        {
            if (m_screenshotFolder.empty())
                return;
            std::filesystem::create_directories(m_screenshotFolder);
            m_session.screenshot(fmt::format("{}/{:03}-{}.png", m_screenshotFolder, ++m_screenshots, what));
        }

        void win(const std::string& level)
        {
            enter(level);
            for (int attempt = 1; attempt <= c_maxAttemptsPerLevel; ++attempt) {
                ++m_attempts;
                m_session.wait(c_introTime);
                if (attempt == 1)
                    screenshot("level-" + level);
                Bot bot(m_session);
                const Bot::Outcome outcome = bot.playLevel();
                if (outcome == Bot::Outcome::Stuck)
                    throw std::runtime_error(bot.complaint());
                m_session.wait(c_rewardTime);
                if (outcome == Bot::Outcome::Won)
                    return leaveBy(
                        AvatarToNextLevelMover::Instance() && m_session.findButton("WinButtonsScript.nextLevel")
                            ? "WinButtonsScript.nextLevel"
                            : "WinButtonsScript.backToMenu");
                leaveBy("LoseScreen.restart");
            }
            throw std::runtime_error("the level is lost again and again");
        }

        void leaveBy(const std::string& call)
        {
            const Handle<Camera> oldScene = Camera::main();
            m_session.clickButton(call);
            if (waitOutHunger())
                m_session.clickButton(call);
            if (!m_session.waitUntil([&] { return !oldScene; }))
                throw std::runtime_error(call + " leads nowhere");
            m_session.wait(1);
        }

        /// True if the no-food panel was up; the clock then moves on until the food is back.
        bool waitOutHunger()
        {
            m_session.wait(0.4f);
            if (!m_session.findButton("RegenerateFood.regenerate"))
                return false;
            m_session.moveClock(60.0 * FoodManager::c_iRechargeDuration * FoodManager::c_iMaxFood);
            m_session.wait(1);
            return true;
        }

        /// Sits through the story. It may end in the next level, since the avatar presses that button itself.
        void settleOnMap()
        {
            for (int step = 0; step < c_maxStepsOnMap; ++step) {
                waitOutHunger();
                if (!onMap())
                    return;
                if (m_session.findButton("RateUsPopupManager.rateLater")) {
                    screenshot("rate-prompt");
                    m_session.clickButton("RateUsPopupManager.rateLater");
                } else if (SpeechBubble::Instance()->bActive()) {
                    m_session.wait(1.5f);
                    screenshot("map");
                    Bot(m_session).tapThrough();
                } else if (!AvatarToNextLevelMover::Instance() && !NarrationManager::Instance()->bNarrationMode()
                    && !PendingLaunch::isPending()) {
                    // The avatar's last steps follow the mover's end.
                    if (!m_session.waitUntil([] { return !onMap() || PendingLaunch::isPending(); }, 2)
                        && !waitOutHunger())
                        return;
                }
            }
            throw std::runtime_error("the map's story does not end");
        }

        void enter(const std::string& level)
        {
            for (int tries = 0; tries < 4 && world().sceneName() != level; ++tries) {
                settleOnMap();
                if (onMap())
                    scrollToAndClick(buttonOf(level));
                m_session.waitUntil([] { return !onMap(); }, 2);
            }
            if (world().sceneName() != level)
                throw std::runtime_error(fmt::format("level {} cannot be entered", level));
        }

        static Object& buttonOf(const std::string& level)
        {
            for (const Handle<LevelButtonScript>& button : world().findAll<LevelButtonScript>()) {
                if (button->level == level && button->isLive())
                    return button->object();
            }
            throw std::runtime_error(fmt::format("the map has no button for level {}", level));
        }

        void scrollToAndClick(const Object& button)
        {
            const Vec2 size = screen().size();
            for (int swipes = 0; swipes < 6; ++swipes) {
                const Vec2 pixel = button.get<UiRect>()->screenRect().center();
                if (const Handle<Object> hit = ui().hitTest(pixel); Rect {0, 0, size.x, size.y}.contains(pixel) && hit
                    && hit->getAbove<UiButton>() == button.get<UiButton>())
                    return m_session.tap(m_session.toWindow(pixel));
                swipe(pixel.y > size.y / 2 ? -1 : 1);
            }
            throw std::runtime_error(button.path() + " cannot be reached");
        }

        void swipe(float direction)
        {
            Vec2 pixel = m_session.windowSize() / 2.0f;
            m_session.press(pixel);
            for (int step = 1; step <= 6; ++step)
                m_session.move(pixel += Vec2(0, direction * static_cast<float>(step) * m_session.windowSize().y / 60));
            m_session.release();
            m_session.wait(2);
        }

        /// Leftover energy pays for it, so a short purse means bettering the levels with the lowest marks.
        void buyBonusWorld()
        {
            constexpr int price = 3;
            std::vector<Data> levels = m_won.items();
            std::ranges::stable_sort(
                levels, {}, [](const Data& level) { return preferences().getInt("Reward" + level.asText(), 0); });
            for (; preferences().getInt("Coins", 0) < price; ++m_replays) {
                if (m_replays >= 3 * std::ssize(levels))
                    throw std::runtime_error("the bonus world's price is out of reach");
                win(levels[static_cast<size_t>(m_replays) % levels.size()].asText());
            }
            settleOnMap();
            screenshot("bonus-offer");
            for (const Handle<UiButton>& button : world().findAll<UiButton>()) {
                if (std::ranges::count(button->calls(), "BonusLevelManager.buyPack", &Call::name) != 0)
                    return scrollToAndClick(button->object());
            }
        }

        Session m_session;
        std::string m_screenshotFolder;
        Data m_won = Data::list();
        int m_attempts = 0;
        int m_replays = 0;
        int m_screenshots = 0;
    };
}

Data campaign(const SessionOptions& options, const std::string& screenshotFolder)
{
    return Playthrough(options, screenshotFolder).play();
}

}
