/*
 * Derives the food from one saved instant, the time at which the store will be full. Spending
 * moves that instant later and regaining moves it earlier; `recompute` then works out the current
 * food and the last regain. Because only the instant is saved, food also returns while the game is
 * closed. `onFrame` watches for the next regain, and the icons are told after each gain.
 */
#include "meta/food/FoodManager.h"

#include "core/save/SaveGame.h"
#include "meta/SceneService.h"
#include "meta/bar/MetaUIManager.h"
#include "meta/food/FoodUI.h"
#include "platform/data/StateCodecs.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(FoodManager, Component);

constexpr std::chrono::minutes c_recharge {FoodManager::c_iRechargeDuration};
constexpr UtcTime c_earliestInstant = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
/// No clock that was merely set back explains a wait longer than this.
constexpr std::chrono::years c_longestCredibleWait {1};
constexpr float c_spendWait = 0.5f;

void FoodManager::describe(Description<FoodManager>& d)
{
    d.state("m_iCurrentFood", &FoodManager::m_iCurrentFood);
    d.state("m_dtFullyRecharged", &FoodManager::m_dtFullyRecharged);
    d.state("m_dtLastRecharge", &FoodManager::m_dtLastRecharge);
    d.operation("load", &FoodManager::load);
    d.operation("increaseFoodByOne", &FoodManager::increaseFoodByOne);
    d.operation("setToMax", &FoodManager::setToMax);
}

Handle<FoodManager> FoodManager::Instance()
{
    static Handle<FoodManager> s_instance;
    // Loads only when the manager has just been created; later calls return it as it is.
    if (createIfMissing(s_instance, "FoodManager"))
        s_instance->load();
    return s_instance;
}

static void syncIcons()
{
    if (const Handle<FoodUI> icons = FoodUI::Instance())
        icons->increase(true);
}

UtcTime FoodManager::nextRecharge() const
{
    if (iMissingFood() == 0)
        return m_dtLastRecharge + c_recharge;
    // Half an hour after the last regain, except when the clock was set back far enough that all seven lie ahead:
    // then the first food comes only once the full instant is six half hours away.
    return m_dtFullyRecharged - (iMissingFood() - 1) * c_recharge;
}

void FoodManager::load()
{
    // Text that cannot be read counts as an instant long past, which means a full store.
    m_dtFullyRecharged = parseRfc1123(SaveGame::Instance()->GetFullRechargeTime()).value_or(c_earliestInstant);
    // A wait of over a year is cut to the time that an empty store needs, and saved.
    if (const UtcTime now = utcNow(); m_dtFullyRecharged > now + c_longestCredibleWait)
        changeFullRecharge(now + c_iMaxFood * c_recharge);
    recompute();
    logInfo("{}", formatRfc1123(m_dtFullyRecharged));
}

void FoodManager::recompute()
{
    const UtcTime now = utcNow();
    m_iCurrentFood = c_iMaxFood;
    m_dtLastRecharge = utcNow();
    if (m_dtFullyRecharged <= now)
        return;
    // Steps back from the full instant until a regain lies in the past. With half-hour steps, full
    // at 12:00 and now 10:40, it passes 11:30 and 11:00 and stops at 10:30: three are missing. If
    // none lies in the past, the food ends at 0.
    for (int missing = 1; missing <= c_iMaxFood; ++missing) {
        --m_iCurrentFood;
        if (const UtcTime regain = m_dtFullyRecharged - missing * c_recharge; regain < now) {
            m_dtLastRecharge = regain;
            return;
        }
    }
}

void FoodManager::changeFullRecharge(UtcTime instant)
{
    m_dtFullyRecharged = instant;
    recompute();
    // Saved last, once the instant and the food derived from it agree.
    SaveGame::Instance()->SetFullRechargeTime();
}

bool FoodManager::decreaseFoodByOne(float& _fWait, Handle<UiButton> _button)
{
    // Set even when the spending is refused, so callers must go by the result.
    _fWait = c_spendWait;
    if (m_iCurrentFood == 0) {
        MetaUIManager::Instance()->showNoFoodLeft(_button);
        return false;
    }
    FoodUI::Instance()->decrease();
    // A full store counts from now, as its old instant may be long past and would make the food
    // free. Spending at 10:00 from full gives 10:30; another at 10:10 gives 11:00.
    changeFullRecharge((m_iCurrentFood == c_iMaxFood ? utcNow() : m_dtFullyRecharged) + c_recharge);
    return true;
}

void FoodManager::increaseFoodByOne(bool _bUpdateFoodUI)
{
    // A full store takes no more, so nothing is banked for later.
    if (iMissingFood() == 0)
        return;
    changeFullRecharge(m_dtFullyRecharged - c_recharge);
    if (_bUpdateFoodUI)
        syncIcons();
}

void FoodManager::setToMax()
{
    changeFullRecharge(utcNow());
    syncIcons();
}

void FoodManager::onFrame()
{
    if (iMissingFood() > 0 && utcNow() >= nextRecharge()) {
        // Can regain several at once after a long gap. Nothing is saved, because the full instant
        // has not moved.
        recompute();
        syncIcons();
    }
}

void FoodManager::onAppResume()
{
    // Loads again instead of only recomputing, so that the limit on long waits is applied to the
    // current clock.
    load();
    syncIcons();
}

}
