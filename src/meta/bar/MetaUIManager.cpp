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
}

static void slideIn(TweenBase& hiding)
{
    hiding.setReverse();
    hiding.play();
}

static void slideOut(TweenBase& hiding)
{
    hiding.setForward();
    hiding.play();
}

void MetaUIManager::onCreate()
{
    m_instance = this;
    m_goMetaUI->setActive(true);
}

void MetaUIManager::showMainBar() { slideIn(*m_twHideMetaUI); }

void MetaUIManager::hideMetaUI()
{
    slideOut(*m_twHideMetaUI);
    hideAdditional();
}

void MetaUIManager::showAdditional()
{
    m_bShowAddInfos = true;
    slideIn(*m_twHideAddInfos);
}

void MetaUIManager::hideAdditional()
{
    if (std::exchange(m_bShowAddInfos, false))
        slideOut(*m_twHideAddInfos);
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
    m_goNoFoodLeft->setActive(true);
    m_regenerateFood->setButtonToInvoke(_button);
    m_goBlockTaps->setActive(true);
}

void MetaUIManager::hideNoFoodLeft()
{
    m_goNoFoodLeft->setActive(false);
    m_regenerateFood->setButtonToInvoke(nullptr);
    m_goBlockTaps->setActive(false);
}

}
