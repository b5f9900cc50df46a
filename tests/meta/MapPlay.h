#pragma once

#include "meta/food/FoodManager.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Widgets.h"
#include "scripting/speech/SpeechBubble.h"
#include "support/Play.h"

namespace tv {

/// At the sessions' usual clock, all seven food are missing and the first returns in 20 minutes.
inline const std::string c_noFood = "FullRecharge=Thu, 17 Dec 2026 15:20:00 GMT";
/// Five of the seven food, so that a launch that gives back more than it took shows.
inline const std::string c_fiveFood = "FullRecharge=Thu, 17 Dec 2026 12:45:00 GMT";

/// A shipped level that cannot load while this lives. All tests share the scenes, so the level goes back in however
/// the test ends.
class BrokenLevel {
public:
    struct Damage {
        const char* text;
        /// What the log says of it.
        const char* complaint;
    };
    /// A field that nothing has, and the commonest damage of all: a file cut to nothing.
    static constexpr Damage c_damages[] = {
        {"base: Level\nset: {ActionPointsManager: {nonsense: 1}}", "no field 'nonsense'"}, {"", "the scene is empty"}};

    BrokenLevel(std::string name, const Damage& damage)
        : m_name(std::move(name))
        , m_shipped(sharedAssets().sceneDocument(m_name).toJson())
    {
        sharedAssets().defineScene(m_name, damage.text);
    }
    BrokenLevel(const BrokenLevel&) = delete;
    BrokenLevel& operator=(const BrokenLevel&) = delete;
    ~BrokenLevel() { sharedAssets().defineScene(m_name, m_shipped); }

private:
    std::string m_name;
    std::string m_shipped;
};

inline int stored(const std::string& key) { return preferences().getInt(key, -1); }
inline int food() { return FoodManager::Instance()->iCurrentFood(); }
inline bool isPressable(std::string_view button) { return objectNamed(button).get<UiButton>()->interactable; }

inline bool reaches(Session& game, const std::string& scene)
{
    return game.waitUntil([&] { return world().sceneName() == scene; });
}

/// Taps, beside any button, until nobody has spoken for a while. Returns how many speeches there were.
inline int tapThroughSpeeches(Session& game)
{
    int speeches = 0;
    const auto someoneSpeaks = [] { return world().sceneIndex() == 0 && SpeechBubble::Instance()->bActive(); };
    for (; speeches < 10 && game.waitUntil(someoneSpeaks, 1.8f); ++speeches) {
        game.wait(1.5f);
        game.tap({5, 400});
    }
    return speeches;
}

/// Comes to the map as a win does that leaves this mover.
inline void arriveWithMover(Session& game, std::string_view mover)
{
    world().spawn(mover);
    world().loadScene(0);
    game.frames(2);
}

/// A session in a bare scene, from which to come to the map.
inline Session beforeMap(std::vector<std::string> store)
{
    return playScene(c_bareScene, {.stored = std::move(store)});
}

/// A plain level of that name, independent of the campaign's.
inline Session plainLevel(std::string name, std::vector<std::string> store)
{
    return playScene("base: Level\nboard: |\n  1 1 T\n  1 S 1\nset:\n"
                     "  GridBuilder: {resourceFieldCount: 0, m_iLineRemoverTiles: 0}\n"
                     "  CameraManager: {m_bShowIntro: false}",
        {.stored = std::move(store), .scene = std::move(name)});
}

}
