/*
 * Sells a food refill, closes the no-food panel once food is back and writes the countdown text,
 * all by asking the scene's FoodManager rather than keeping a count here. A refill is paid in
 * coins, fills the stock, presses the button stored beforehand and then closes the panel. Food
 * that comes back by itself is noticed by polling each frame. The countdown is likewise worked out
 * anew each frame from the manager's recharge times.
 */
#include "meta/food/FoodPanels.h"

#include "meta/bar/CoinsManager.h"
#include "meta/bar/MetaUIManager.h"
#include "meta/food/FoodManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace tv {

TV_COMPONENT(RegenerateFood, Component);
TV_COMPONENT(NoFoodPanelCheckNeeded, Component);
TV_COMPONENT(MoreInUI, Component);

void RegenerateFood::describe(Description<RegenerateFood>& d)
{
    d.field("m_iRegeneratePrice", &RegenerateFood::m_iRegeneratePrice);
    d.state("m_buttonToInvoke", &RegenerateFood::m_buttonToInvoke);
    d.operation("regenerate", &RegenerateFood::regenerate);
    d.operation("invokeButton", &RegenerateFood::invokeButton);
    d.operation("setButtonToInvoke", &RegenerateFood::setButtonToInvoke);
}

void RegenerateFood::regenerate()
{
    FoodManager& food = *FoodManager::Instance();
    // With a full stock the first test ends the condition, so buy is not called. A refused payment
    // leaves food, button and panel as they were.
    if (food.iMissingFood() == 0 || !CoinsManager::Instance()->buy(m_iRegeneratePrice))
        return;
    food.setToMax();
    // The stock is filled before this press, because a level button takes food as soon as it is
    // clicked.
    invokeButton();
    MetaUIManager::Instance()->hideNoFoodLeft();
}

void RegenerateFood::invokeButton()
{
    // The handle is emptied before the click, so one stored button is pressed at most once, even
    // if the click leads back here.
    if (const Handle<UiButton> button = std::exchange(m_buttonToInvoke, nullptr))
        button->click();
}

void NoFoodPanelCheckNeeded::onFrame()
{
    if (FoodManager::Instance()->iCurrentFood() > 0)
        MetaUIManager::Instance()->hideNoFoodLeft();
}

void MoreInUI::describe(Description<MoreInUI>& d)
{
    d.required("m_text", &MoreInUI::m_text);
    d.required("m_goMoreInUI", &MoreInUI::m_goMoreInUI);
    d.field("m_bShowMoreInAtStart", &MoreInUI::m_bShowMoreInAtStart);
    d.field("m_bLinebreak", &MoreInUI::m_bLinebreak);
    d.operation("show", &MoreInUI::show);
    d.operation("hide", &MoreInUI::hide);
    d.operation("toggleShowHide", &MoreInUI::toggleShowHide);
}

void MoreInUI::onFirstFrame()
{
    if (m_bShowMoreInAtStart)
        show();
}

void MoreInUI::toggleShowHide() { setShown(!m_text->isEnabled()); }

void MoreInUI::setShown(bool shown)
{
    m_goMoreInUI->setActive(shown);
    m_text->setEnabled(shown);
}

void MoreInUI::onFrame()
{
    const FoodManager& food = *FoodManager::Instance();
    const UtcTime now = utcNow();
    if (food.dtFullyRecharged() <= now) {
        m_text->setText("Max.");
        return;
    }
    // The max keeps the wait at zero when the next food is already due but not yet counted.
    const std::chrono::hh_mm_ss left(std::max(food.nextRecharge(), now) - now);
    // Only a clock that was set back makes the wait longer than half an hour.
    const std::string hoursAndMinutes = left.hours().count() > 0
        ? fmt::format("{}:{:02}", left.hours().count(), left.minutes().count())
        : fmt::format("{}", left.minutes().count());
    // Seconds are padded to two digits, minutes only behind hours: 65 seconds give 1:05, and 3725
    // seconds give 1:02:05.
    m_text->setText(
        fmt::format("More in: {}{}:{:02}", m_bLinebreak ? "\n" : "", hoursAndMinutes, left.seconds().count()));
}

}
