/*
 * Shows and hides the bar, its drawer and the no-food panel. Bar and drawer each hang on a slide
 * whose forward direction means hiding, so playForward sends them away and playReverse brings them
 * back. m_bShowAddInfos remembers whether the drawer is open, and hiding the bar closes the drawer
 * with it.
 */
#include "meta/bar/MetaUIManager.h"

#include "core/tweens/UiTweens.h"
#include "meta/food/FoodPanels.h"
#include "meta/rewards/AddRewardScript.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace tv {

TV_COMPONENT(MetaUIManager, Component);

void MetaUIManager::describe(Description<MetaUIManager>& d)
{
    d.required("m_goMetaUI", &MetaUIManager::m_goMetaUI);
    d.required("m_twHideMetaUI", &MetaUIManager::m_twHideMetaUI);
    d.required("m_twHideAddInfos", &MetaUIManager::m_twHideAddInfos);
    d.field("m_bShowAddInfos", &MetaUIManager::m_bShowAddInfos);
    d.required("m_goNoFoodLeft", &MetaUIManager::m_goNoFoodLeft);
    d.required("m_regenerateFood", &MetaUIManager::m_regenerateFood);
    d.required("m_goBlockTaps", &MetaUIManager::m_goBlockTaps);
    d.required("m_addRewardScript", &MetaUIManager::m_addRewardScript);
    d.operation("showMainBar", &MetaUIManager::showMainBar);
    d.operation("hideMetaUI", &MetaUIManager::hideMetaUI);
    d.operation("showAdditional", &MetaUIManager::showAdditional);
    d.operation("hideAdditional", &MetaUIManager::hideAdditional);
    d.operation("toggleAddInfos", &MetaUIManager::toggleAddInfos);
    d.operation("hideNoFoodLeft", &MetaUIManager::hideNoFoodLeft);
    d.operation("showNoFoodLeft", &MetaUIManager::showNoFoodLeft);
}

void MetaUIManager::onCreate()
{
    m_instance = this;
    // The scene may hold the bar switched off.
    m_goMetaUI->setActive(true);
}

// A bar still on its way out turns round where it is. From time zero the slide first jumps to its
// hidden end and comes in from there.
void MetaUIManager::showMainBar() { m_twHideMetaUI->playReverse(); }

void MetaUIManager::hideMetaUI()
{
    m_twHideMetaUI->playForward();
    hideAdditional();
}

void MetaUIManager::showAdditional()
{
    m_bShowAddInfos = true;
    m_twHideAddInfos->playReverse();
}

void MetaUIManager::hideAdditional()
{
    // Slides only an open drawer. Played forward from time zero, the tween would put a closed
    // drawer back in its open place and slide it away again.
    if (std::exchange(m_bShowAddInfos, false))
        m_twHideAddInfos->playForward();
}

void MetaUIManager::toggleAddInfos()
{
    if (m_bShowAddInfos)
        hideAdditional();
    else
        showAdditional();
}

void MetaUIManager::showNoFoodLeft(Handle<UiButton> _button)
{
    // The panel, the button to press again and the tap blocker are set together, and
    // hideNoFoodLeft must undo all three.
    m_goNoFoodLeft->setActive(true);
    m_regenerateFood->setButtonToInvoke(_button);
    m_goBlockTaps->setActive(true);
}

void MetaUIManager::hideNoFoodLeft()
{
    m_goNoFoodLeft->setActive(false);
    // Forgets the button, so that a later refill does not press one from an earlier visit to the
    // panel.
    m_regenerateFood->setButtonToInvoke(nullptr);
    m_goBlockTaps->setActive(false);
}

}
