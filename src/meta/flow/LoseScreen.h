#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Canvas;
class UiButton;
class UiRect;

/// The two ways out of a lost level: start again for food, or buy energy and go on.
class LoseScreen : public Component {
public:
    static void describe(Description<LoseScreen>& d);

    /// Free in a bonus level.
    void restart();
    void fillHalfEnergy();

private:
    void onCreate() override;
    void onFirstFrame() override;

    Handle<Canvas> m_canvas;
    Handle<UiRect> m_rtRefillBtn;
    Handle<UiButton> m_restartButton;
    /// In coins.
    int m_iRefillPrice = 1;
};

/// Rides along into a restarted level to hurry its intro.
class RetryInformer : public Component {
private:
    void onSceneLoaded() override;
};

}
