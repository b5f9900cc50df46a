#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tv {

class AddMetaAPScript;
class Canvas;
class UiButton;

/// The win panel: starts the rewards, and leads on to the next level, the same one again, or the map.
class WinButtonsScript : public Component, public SceneSingleton<WinButtonsScript> {
public:
    static void describe(Description<WinButtonsScript>& d);

    void levelWon();
    /// After the last level of its kind, or a trial of the bonus world, this leads to the map, for free.
    void nextLevel();
    void retry();
    void backToMenu();
    /// After a win that unlocked a level, every way leads over the map, where the avatar walks on. True if it does.
    bool checkForMoveMapCache();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onSceneLoadFailed(const std::string& name) override;
    void launchForFood(const std::string& scene, UiButton& pressed);

    Handle<UiButton> m_nextLevelButton;
    Handle<UiButton> m_retryButton;
    Handle<AddMetaAPScript> m_addMetaAPScript;
    Handle<Canvas> m_canvas;
};

}
