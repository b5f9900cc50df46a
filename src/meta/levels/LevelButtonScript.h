#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tv {

class Assets;
class LevelListManager;
class UiButton;
class UiText;

/// A button on the world map that pays for a level and launches it.
class LevelButtonScript : public Component {
public:
    static void describe(Description<LevelButtonScript>& d);

    void updateLevelText();
    /// `_levelButton` is pressed again if a refill makes up for missing food.
    void loadLevel(Handle<UiButton> _levelButton);

    /// The scene's name.
    std::string level;
    Handle<UiText> buttonText;

private:
    void onCreate() override;
    void onSceneLoadFailed(const std::string& name) override;
    std::string findFault(Assets& from) const;

    std::string m_strOverrideText;
    bool m_bCostsFood = true;
    Handle<LevelListManager> m_levelListManager;
};

}
