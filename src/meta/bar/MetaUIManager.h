#pragma once

#include "platform/scene/Component.h"

namespace tv {

class AddRewardScript;
class RegenerateFood;
class TweenRectAnchorPosition;
class UiButton;

/// The meta bar at the top of every scene, with its drawer of further information and the no-food panel.
class MetaUIManager : public Component, public SceneSingleton<MetaUIManager> {
public:
    static void describe(Description<MetaUIManager>& d);

    void showMainBar();
    void hideMetaUI();
    void showAdditional();
    void hideAdditional();
    void toggleAddInfos();
    /// A refill presses `_button` again.
    void showNoFoodLeft(Handle<UiButton> _button);
    void hideNoFoodLeft();

    Handle<AddRewardScript> m_addRewardScript;

private:
    void onCreate() override;

    Handle<Object> m_goMetaUI;
    Handle<TweenRectAnchorPosition> m_twHideMetaUI;
    Handle<TweenRectAnchorPosition> m_twHideAddInfos;
    bool m_bShowAddInfos = false;
    Handle<Object> m_goNoFoodLeft;
    Handle<RegenerateFood> m_regenerateFood;
    Handle<Object> m_goBlockTaps;
};

}
