/*
 * Shows the food as a row of icons, opaque up to m_iVisibleFood and faint or clear beyond it. That
 * number is separate from FoodManager's count and is matched to it on the first frame and whenever
 * increase is called with its flag. Using food only starts a tween and a sound here and leaves the
 * number alone.
 */
#include "meta/food/FoodUI.h"

#include "core/audio/SoundManager.h"
#include "core/tweens/EffectTweens.h"
#include "meta/food/FoodManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"

namespace tv {

TV_COMPONENT(FoodUI, Component);

constexpr float c_emptyAlpha = 0.1f;

void FoodUI::describe(Description<FoodUI>& d)
{
    d.required("m_twColor", &FoodUI::m_twColor);
    d.state("m_iVisibleFood", &FoodUI::m_iVisibleFood);
    d.operation("updateUI", &FoodUI::updateUI);
    d.operation("increase", &FoodUI::increase);
    d.operation("decrease", &FoodUI::decrease);
    d.check(&FoodUI::findFault);
}

std::string FoodUI::findFault(Assets&) const
{
    return m_twColor.size() < FoodManager::c_iMaxFood ? "it needs an icon for each food that can be held" : "";
}

void FoodUI::onCreate() { m_instance = this; }

void FoodUI::onFirstFrame() { increase(true); }

void FoodUI::onAppResume() { updateUI(); }

void FoodUI::updateUI()
{
    for (int i = 0; i < std::ssize(m_twColor); ++i) {
        // With five visible, icons 0 to 4 are opaque and 5 and 6 faint. Icons beyond the seventh,
        // which findFault allows, vanish when not filled.
        const float emptyAlpha = i < FoodManager::c_iMaxFood ? c_emptyAlpha : 0;
        m_twColor[i]->m_graphic->color = m_twColor[i]->m_color1.withAlpha(i < m_iVisibleFood ? 1 : emptyAlpha);
    }
}

void FoodUI::increase(bool _bSyncVisibleFood)
{
    m_iVisibleFood = _bSyncVisibleFood ? FoodManager::Instance()->iCurrentFood()
                                       : std::min(m_iVisibleFood + 1, FoodManager::c_iMaxFood);
    updateUI();
}

void FoodUI::decrease()
{
    // With five food left, icon 4 fades. The count must be at least 1, as index -1 makes at throw.
    m_twColor.at(FoodManager::Instance()->iCurrentFood() - 1)->play();
    sounds().m_sfxUseFood.createAudioSourceAndPlaySFX2D(false);
}

// With nothing visible, the max picks the first icon instead of index -1.
Vec3 FoodUI::v3AddLegTargetPos() const { return m_twColor[std::max(m_iVisibleFood - 1, 0)]->m_graphic->position(); }

}
