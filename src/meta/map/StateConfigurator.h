#pragma once

#include "platform/scene/Component.h"

#include <limits>

namespace tv {

/// Shows each of its objects only within a range of the player's progress.
class StateConfigurator : public Component {
public:
    /// A range of a single level marks a story: it is shown until it has been seen, and then the two lists apply.
    struct StateConfig {
        static void describe(Description<StateConfig>& d);

        Handle<Object> m_goState;
        int m_iFromLevel = 1;
        int m_iToLevel = std::numeric_limits<int>::max();
        std::vector<Handle<Object>> m_arGosToDeactivateIfSeen;
        std::vector<Handle<Object>> m_arGosToActivateIfSeen;
    };

    static void describe(Description<StateConfigurator>& d);

    void run();

private:
    std::vector<StateConfig> m_arStateConfigs;
    std::vector<Handle<Object>> _lGosDeactivate;
    std::vector<Handle<Object>> _lGosActivate;
};

/// Runs the map's configurators when it is created; the scene's `BaseManager` must come before it.
class StateConfiguratorManager : public Component {
public:
    static void describe(Description<StateConfiguratorManager>& d);

private:
    void onCreate() override;

    std::vector<Handle<StateConfigurator>> m_arWorld1;
    std::vector<Handle<StateConfigurator>> m_arWorld2;
    std::vector<Handle<StateConfigurator>> m_arWorld3;
    std::vector<Handle<StateConfigurator>> m_arWorld4;
};

}
