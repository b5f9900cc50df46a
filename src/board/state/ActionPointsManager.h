#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Template;

/// The player's energy. Running out loses the level, and getting some back revives it.
class ActionPointsManager : public Component, public SceneSingleton<ActionPointsManager> {
public:
    static constexpr int c_maxActionPoints = 12;

    static void describe(Description<ActionPointsManager>& d);

    int ActionPoints() const { return actionPoints; }
    bool BActionPointsRemaining() const { return actionPoints > 0; }
    void DecreaseAP(int decreaseByPoints);
    void IncreaseAP(int increaseByPoints);
    /// With no cap, no loss and no revival.
    void SetAPTo(int value);

    /// In the data: what the level starts with on top of `initialPoints`.
    int actionPoints = 0;
    const Template* exitPrefab = nullptr;

private:
    void onCreate() override;
    void onFirstFrame() override;

    int initialPoints = 6;
};

}
