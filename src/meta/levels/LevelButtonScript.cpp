#include "meta/levels/LevelButtonScript.h"

#include "meta/flow/PendingLaunch.h"
#include "meta/food/FoodManager.h"
#include "meta/levels/LevelListManager.h"
#include "meta/map/AvatarScript.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace tv {

TV_COMPONENT(LevelButtonScript, Component);

void LevelButtonScript::describe(Description<LevelButtonScript>& d)
{
    d.required("level", &LevelButtonScript::level);
    d.field("m_strOverrideText", &LevelButtonScript::m_strOverrideText);
    d.field("m_bCostsFood", &LevelButtonScript::m_bCostsFood);
    d.required("buttonText", &LevelButtonScript::buttonText);
    d.required("m_levelListManager", &LevelButtonScript::m_levelListManager);
    d.operation("updateLevelText", &LevelButtonScript::updateLevelText);
    d.operation("loadLevel", &LevelButtonScript::loadLevel);
    d.check(&LevelButtonScript::findFault);
}

std::string LevelButtonScript::findFault(Assets& from) const
{
    if (!from.hasScene(level))
        return fmt::format("there is no scene named '{}'", level);
    // The list is the game's order of scenes: a level left out of it has no place there, and no run reaches past it.
    if (std::ranges::find(from.sceneList(), level) == from.sceneList().end())
        return fmt::format("the scene '{}' is not among the scenes of settings.yaml", level);
    return "";
}

void LevelButtonScript::onCreate() { updateLevelText(); }

void LevelButtonScript::updateLevelText()
{
    buttonText->setText(m_strOverrideText.empty() ? level : m_strOverrideText);
}

void LevelButtonScript::loadLevel(Handle<UiButton> _levelButton)
{
    if (PendingLaunch::isPending())
        return;
    float wait = 0;
    if (m_bCostsFood && !FoodManager::Instance()->decreaseFoodByOne(wait, _levelButton))
        return;
    PendingLaunch::begin(*this, level);
    AvatarScript::Instance()->hideInfoButton();
    after(wait, [this] { m_levelListManager->transitionEffect(*object().get<UiRect>(), level); });
}

void LevelButtonScript::onSceneLoadFailed(const std::string& name)
{
    // A damaged install or a level maker's draft. The log says what is wrong; the player gets the food back and a map
    // that works, in place of the half-played launch.
    if (!PendingLaunch::failedFor(*this, name))
        return;
    if (m_bCostsFood)
        FoodManager::Instance()->increaseFoodByOne(true);
    world().loadScene(world().sceneName());
}

}
