/*
 * Switches the bonus world's objects between locked and bought by one flag, which is read from the
 * save on the first frame. Buying takes coins, fills the food, sets and saves the flag, reloads
 * BaseManager and then refreshes the objects. Trying the pack opens the list and presses the test
 * level's button without changing the flag.
 */
#include "meta/levels/BonusLevelManager.h"

#include "core/save/BaseManager.h"
#include "core/save/SaveGame.h"
#include "meta/bar/CoinsManager.h"
#include "meta/food/FoodManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace tv {

TV_COMPONENT(BonusLevelManager, Component);

void BonusLevelManager::describe(Description<BonusLevelManager>& d)
{
    d.required("m_goLevelList", &BonusLevelManager::m_goLevelList);
    d.required("m_goLines", &BonusLevelManager::m_goLines);
    d.field("m_arLevelButtons", &BonusLevelManager::m_arLevelButtons);
    d.required("m_goBuyOverlay", &BonusLevelManager::m_goBuyOverlay);
    d.required("m_testLevelButton", &BonusLevelManager::m_testLevelButton);
    d.field("m_iPrice", &BonusLevelManager::m_iPrice);
    d.state("m_bBought_W3", &BonusLevelManager::m_bBought_W3);
    d.operation("updateBonusUI", &BonusLevelManager::updateBonusUI);
    d.operation("buyPack", &BonusLevelManager::buyPack);
    d.operation("tryPack", &BonusLevelManager::tryPack);
}

void BonusLevelManager::onCreate() { m_instance = this; }

void BonusLevelManager::onFirstFrame()
{
    m_bBought_W3 = SaveGame::bIntToBool(SaveGame::Instance()->GetBoughtBonusWorld3());
    updateBonusUI();
}

void BonusLevelManager::updateBonusUI()
{
    m_goLevelList->setActive(m_bBought_W3);
    m_goLines->setActive(m_bBought_W3);
    for (const Handle<Object>& button : m_arLevelButtons)
        button->setActive(m_bBought_W3);
    m_goBuyOverlay->setActive(!m_bBought_W3);
}

void BonusLevelManager::buyPack()
{
    // The flag is tested before the payment, so pressing again after a purchase costs nothing. If
    // the payment is refused, nothing else changes.
    if (m_bBought_W3 || !CoinsManager::Instance()->buy(m_iPrice))
        return;
    FoodManager::Instance()->setToMax();
    m_bBought_W3 = true;
    SaveGame::Instance()->setBoughtBonusWorld3(1);
    // The purchase is entered in the save before this call, so that the write includes it.
    SaveGame::Instance()->forceSave();
    BaseManager::Instance()->load();
    updateBonusUI();
}

void BonusLevelManager::tryPack()
{
    // Until the pack is bought the flag stays false, so the next updateBonusUI hides the list
    // again.
    m_goLevelList->setActive(true);
    m_testLevelButton->click();
}

}
