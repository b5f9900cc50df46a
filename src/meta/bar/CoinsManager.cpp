/*
 * Keeps a real coin balance and a visible one, both filled from SaveGame by load. Each change to
 * the real balance is passed on to SaveGame at once. addCoins leaves the visible balance behind
 * for addVisibleCoins to raise later, while buy sets both to the same amount.
 */
#include "meta/bar/CoinsManager.h"

#include "core/audio/SoundManager.h"
#include "core/save/SaveGame.h"
#include "meta/SceneService.h"
#include "platform/scene/Scene.h"

#include <limits>

namespace tv {

TV_COMPONENT(CoinsManager, Component);

void CoinsManager::describe(Description<CoinsManager>& d)
{
    d.state("m_iCurrentCoins", &CoinsManager::m_iCurrentCoins);
    d.state("m_iVisibleCurrentCoins", &CoinsManager::m_iVisibleCurrentCoins);
    d.operation("load", &CoinsManager::load);
    d.operation("save", &CoinsManager::save);
    d.operation("buy", &CoinsManager::buy);
    d.operation("addCoins", &CoinsManager::addCoins);
    d.operation("addVisibleCoins", &CoinsManager::addVisibleCoins);
}

Handle<CoinsManager> CoinsManager::Instance()
{
    static Handle<CoinsManager> s_instance;
    if (createIfMissing(s_instance, "CoinsManager")) {
        s_instance->load();
        s_instance->object().keepAcrossScenes();
    }
    return s_instance;
}

static int addWithoutOverflow(int balance, int amount)
{
    // The sum is made in 64 bits, where two ints cannot overflow, and then limited: 5 and -8 give
    // 0, and 2147483000 and 1000 give 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t {balance} + amount, 0, std::numeric_limits<int>::max()));
}

// A negative stored balance counts as 0.
void CoinsManager::load() { m_iVisibleCurrentCoins = m_iCurrentCoins = std::max(SaveGame::Instance()->GetCoins(), 0); }

void CoinsManager::save() { SaveGame::Instance()->SetCoins(m_iCurrentCoins); }

bool CoinsManager::buy(int _iPrice)
{
    if (m_iCurrentCoins < _iPrice)
        return false;
    // A purchase shows the true remainder at once: with 10 real and 7 visible coins, a price of 4
    // leaves both at 6.
    m_iVisibleCurrentCoins = m_iCurrentCoins -= _iPrice;
    sounds().m_sfxUseCoins.createAudioSourceAndPlaySFX2D(false);
    save();
    return true;
}

void CoinsManager::addCoins(int _iAmount)
{
    m_iCurrentCoins = addWithoutOverflow(m_iCurrentCoins, _iAmount);
    save();
}

void CoinsManager::addVisibleCoins(int _iAmount)
{
    m_iVisibleCurrentCoins = addWithoutOverflow(m_iVisibleCurrentCoins, _iAmount);
}

int CoinsManager::getMaxLevelReward(const std::string& _strLevel) const
{
    // A negative record reads as 0.
    return std::max(SaveGame::Instance()->getMaxLevelReward(_strLevel), 0);
}

void CoinsManager::setMaxLevelReward(const std::string& _strLevel, int _iValue)
{
    SaveGame::Instance()->setMaxLevelReward(_strLevel, _iValue);
}

}
