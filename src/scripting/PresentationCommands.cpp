/*
 * Lets a level's script steer camera, HUD, music, counters and colours. Each command holds at most
 * a few values from the data and hands them to the manager in charge when it is executed, so the
 * lasting effect lives in that manager and not here. Apart from the action points display in one
 * command, the managers are used without a test and must be in the scene.
 */
#include "scripting/PresentationCommands.h"

#include "core/audio/MusicManager.h"
#include "meta/bar/CoinsManager.h"
#include "meta/food/FoodUI.h"
#include "meta/map/AvatarScript.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"
#include "view/camera/CameraManager.h"
#include "view/energy/ActionPointsDisplay.h"
#include "view/look/AdjustColorsToWorld.h"

namespace tv {

TV_COMPONENT(CommandCamShake, CommandOnceAtStart);
TV_COMPONENT(CommandSetCamTarget, CommandOnceAtStart);
TV_COMPONENT(CommandHideHUD, CommandOnceAtStart);
TV_COMPONENT(CommandUpdateActionPointsUI, Command);
TV_COMPONENT(CommandIncreaseVisibleFood, Command);
TV_COMPONENT(CommandVisibleUnlockCoin, Command);
TV_COMPONENT(CommandPlayBackgroundMusic, CommandAtStart);
TV_COMPONENT(CommandSetToWorldUIColor, CommandOnceAtStart);
TV_COMPONENT(CommandWonBonusLevel, Command);

void CommandCamShake::describe(Description<CommandCamShake>& d)
{
    d.field("m_fDuration", &CommandCamShake::m_fDuration);
    d.field("m_animCurve", &CommandCamShake::m_animCurve);
}

void CommandCamShake::onExecuteOnce() { CameraManager::Instance()->startShake(m_fDuration, m_animCurve); }

void CommandSetCamTarget::describe(Description<CommandSetCamTarget>& d)
{
    d.field("m_transTarget", &CommandSetCamTarget::m_transTarget);
}

void CommandSetCamTarget::onExecuteOnce()
{
    CameraManager& camera = *CameraManager::Instance();
    // An empty target means the avatar, so the same command, left without a target, ends an
    // earlier change of view.
    camera.SetTarget(m_transTarget ? m_transTarget : camera.transPlayer());
}

void CommandHideHUD::describe(Description<CommandHideHUD>& d) { d.field("m_bUnhide", &CommandHideHUD::m_bUnhide); }

void CommandHideHUD::onExecuteOnce()
{
    // One command serves both directions; with the default of false it hides the HUD.
    if (m_bUnhide)
        ActionPointsDisplay::Instance()->showHUD();
    else
        ActionPointsDisplay::Instance()->hideHUD();
}

void CommandUpdateActionPointsUI::onExecute()
{
    // This command does nothing in a scene without the display, whereas CommandHideHUD relies on
    // having one.
    if (const auto display = ActionPointsDisplay::Instance())
        display->forceUpdateEnergyBars();
}

void CommandIncreaseVisibleFood::onExecute()
{
    // The real count may be two rewards ahead of the icons.
    constexpr bool bSyncVisibleFood = false;
    FoodUI::Instance()->increase(bSyncVisibleFood);
}

void CommandVisibleUnlockCoin::onExecute() { CoinsManager::Instance()->addVisibleCoins(1); }

void CommandPlayBackgroundMusic::describe(Description<CommandPlayBackgroundMusic>& d)
{
    d.field("m_eBGMMode", &CommandPlayBackgroundMusic::m_eBGMMode);
}

void CommandPlayBackgroundMusic::onExecute()
{
    // Every mode other than WorldMap gets the level music.
    if (m_eBGMMode == BGMMode::WorldMap)
        MusicManager::Instance()->playMapMusic();
    else
        MusicManager::Instance()->playLevelMusic();
}

void CommandSetToWorldUIColor::describe(Description<CommandSetToWorldUIColor>& d)
{
    d.required("m_image", &CommandSetToWorldUIColor::m_image);
    d.field("m_eWorldColor", &CommandSetToWorldUIColor::m_eWorldColor);
}

void CommandSetToWorldUIColor::onExecuteOnce()
{
    // Needs a main camera whose object carries AdjustColorsToWorld, as neither step is tested.
    const AdjustColorsToWorld& colors = *Camera::main()->object().get<AdjustColorsToWorld>();
    // The background colour is made fully opaque, while the UI colour keeps its own alpha. Either
    // way the image's former alpha is replaced.
    m_image->color
        = m_eWorldColor == WorldColor::UI ? colors.colCurrentUIColor() : colors.colCurrentBGColor().withAlpha(1);
}

void CommandWonBonusLevel::onExecute() { AvatarScript::Instance()->dontMove(); }

}
