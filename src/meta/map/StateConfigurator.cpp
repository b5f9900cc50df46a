/*
 * Switches map objects on and off according to the latest unlocked level and to whether the last
 * scene seen is that level's. StateConfiguratorManager calls run() on its configurators, list by
 * list, in its onCreate(). A config decides over its own object at once, while the two lists of a
 * told story are gathered in members and applied after the loop.
 */
#include "meta/map/StateConfigurator.h"

#include "core/save/BaseManager.h"
#include "core/save/SaveGame.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(StateConfigurator, Component);
TV_COMPONENT(StateConfiguratorManager, Component);

void StateConfigurator::StateConfig::describe(Description<StateConfig>& d)
{
    d.required("m_goState", &StateConfig::m_goState);
    d.field("m_iFromLevel", &StateConfig::m_iFromLevel);
    d.field("m_iToLevel", &StateConfig::m_iToLevel);
    d.field("m_arGosToDeactivateIfSeen", &StateConfig::m_arGosToDeactivateIfSeen);
    d.field("m_arGosToActivateIfSeen", &StateConfig::m_arGosToActivateIfSeen);
}

void StateConfigurator::describe(Description<StateConfigurator>& d)
{
    d.field("m_arStateConfigs", &StateConfigurator::m_arStateConfigs);
    d.state("_lGosDeactivate", &StateConfigurator::_lGosDeactivate);
    d.state("_lGosActivate", &StateConfigurator::_lGosActivate);
    d.operation("run", &StateConfigurator::run);
}

static void setAllActive(const std::vector<Handle<Object>>& objects, bool active)
{
    for (const Handle<Object>& object : objects) {
        // Empty handles in a list are skipped.
        if (object)
            object->setActive(active);
    }
}

void StateConfigurator::run()
{
    const int latest = BaseManager::Instance()->iLatestUnlockedLevelID();
    const bool storySeen = SaveGame::Instance()->getLastSceneSeen() == latest;
    for (const StateConfig& config : m_arStateConfigs) {
        // Both ends are inclusive: a range of 3 to 5 shows its object at 3, 4 and 5 and hides it
        // at 2 and 6.
        const bool inRange = latest >= config.m_iFromLevel && latest <= config.m_iToLevel;
        // With from and to both 4, the story is told when the latest level and the last scene seen
        // are both 4. At latest 5 the config is out of range, so its object is hidden but its
        // lists no longer apply.
        const bool told = inRange && config.m_iFromLevel == config.m_iToLevel && storySeen;
        config.m_goState->setActive(inRange && !told);
        if (told) {
            std::ranges::copy(config.m_arGosToDeactivateIfSeen, std::back_inserter(_lGosDeactivate));
            std::ranges::copy(config.m_arGosToActivateIfSeen, std::back_inserter(_lGosActivate));
        }
    }
    // Applied after the loop, so the lists win over what a config did to the same object. One that
    // is in both lists ends up active, because activation comes last.
    setAllActive(_lGosDeactivate, false);
    setAllActive(_lGosActivate, true);
}

void StateConfiguratorManager::describe(Description<StateConfiguratorManager>& d)
{
    d.field("m_arWorld1", &StateConfiguratorManager::m_arWorld1);
    d.field("m_arWorld2", &StateConfiguratorManager::m_arWorld2);
    d.field("m_arWorld3", &StateConfiguratorManager::m_arWorld3);
    d.field("m_arWorld4", &StateConfiguratorManager::m_arWorld4);
}

void StateConfiguratorManager::onCreate()
{
    for (const auto* configurators : {&m_arWorld1, &m_arWorld2, &m_arWorld3, &m_arWorld4}) {
        for (const Handle<StateConfigurator>& configurator : *configurators)
            configurator->run();
    }
}

}
