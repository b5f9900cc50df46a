/*
 * Records whether the player may be asked for a rating again and carries out the answer. Each of
 * the three answers is saved at once; rateGame also opens the game's store page. None of them
 * closes the prompt: continueGame does that, after letting the map go on.
 */
#include "meta/map/RateUsPopupManager.h"

#include "core/save/SaveGame.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Widgets.h"
#include "scripting/narration/NarrationManager.h"
#include "scripting/outward/OutwardCommands.h"

namespace tv {

TV_COMPONENT(RateUsPopupManager, Component);

void RateUsPopupManager::describe(Description<RateUsPopupManager>& d)
{
    d.required("m_goRateUsCanvas", &RateUsPopupManager::m_goRateUsCanvas);
    d.field("m_inputField", &RateUsPopupManager::m_inputField);
    d.operation("rateGame", &RateUsPopupManager::rateGame);
    d.operation("rateLater", &RateUsPopupManager::rateLater);
    d.operation("rateNever", &RateUsPopupManager::rateNever);
    d.operation("continueGame", &RateUsPopupManager::continueGame);
    d.operation("sendFeedback", &RateUsPopupManager::sendFeedback);
}

std::string RateUsPopupManager::MyEscapeURL(const std::string& url)
{
    return CommandWriteFeedbackMail::MyEscapeURL(url);
}

static void storeAnswer(bool askAgain)
{
    SaveGame::Instance()->setRateLater(SaveGame::iBoolToInt(askAgain));
    SaveGame::Instance()->forceSave();
}

void RateUsPopupManager::rateGame()
{
    // The answer is stored before the link opens, because the store app can then take the screen
    // from the game.
    storeAnswer(false);
    device().openLink("market://details?id=" + assets().settings()["applicationId"].asText());
}

void RateUsPopupManager::rateLater() { storeAnswer(true); }

void RateUsPopupManager::rateNever() { storeAnswer(false); }

void RateUsPopupManager::continueGame()
{
    CommandContinueAvatarToNextLevelMover::continueOnMap();
    m_goRateUsCanvas->setActive(false);
}

}
