/*
 * Keeps the energy total, redraws the bars on a change and reports an empty or refilled total to
 * GameManager. DecreaseAP and IncreaseAP limit the new value and pass it through SetAPTo before
 * they decide on a loss or a revival.
 */
#include "board/state/ActionPointsManager.h"

#include "board/state/GameManager.h"
#include "platform/data/Template.h"
#include "platform/scene/Scene.h"
#include "view/energy/ActionPointsDisplay.h"

namespace tv {

TV_COMPONENT(ActionPointsManager, Component);

void ActionPointsManager::describe(Description<ActionPointsManager>& d)
{
    d.field("actionPoints", &ActionPointsManager::actionPoints);
    d.field("initialPoints", &ActionPointsManager::initialPoints);
    d.field("exitPrefab", &ActionPointsManager::exitPrefab);
    d.operation("SetAPTo", &ActionPointsManager::SetAPTo);
    d.operation("DecreaseAP", &ActionPointsManager::DecreaseAP);
    d.operation("IncreaseAP", &ActionPointsManager::IncreaseAP);
}

void ActionPointsManager::onCreate()
{
    m_instance = this;
    // Adds to the level's own value: 2 from the data and the default 6 give 8.
    actionPoints += initialPoints;
}

void ActionPointsManager::onFirstFrame() { ActionPointsDisplay::Instance()->UpdateEnergyBars(); }

void ActionPointsManager::SetAPTo(int value)
{
    actionPoints = value;
    ActionPointsDisplay::Instance()->UpdateEnergyBars();
}

void ActionPointsManager::DecreaseAP(int decreaseByPoints)
{
    SetAPTo(std::max(actionPoints - decreaseByPoints, 0));
    if (!BActionPointsRemaining())
        GameManager::Instance()->lose();
}

void ActionPointsManager::IncreaseAP(int increaseByPoints)
{
    // Must be read before SetAPTo overwrites the total, or a rise from zero would go unnoticed.
    const bool wasEmpty = !BActionPointsRemaining();
    SetAPTo(std::min(actionPoints + increaseByPoints, c_maxActionPoints));
    if (wasEmpty && BActionPointsRemaining())
        GameManager::Instance()->revive();
}

}
