#pragma once

#include "platform/scene/Component.h"

namespace tv {

/// Lays a moving trap's waypoints, one for each cell, between two markers.
class MovingTrapWaypointsBuilder : public Component {
public:
    static void describe(Description<MovingTrapWaypointsBuilder>& d);

    void updateWaypoints();

private:
    Handle<Object> m_transMarkerStart;
    Handle<Object> m_transMarkerEnd;
    Handle<Object> m_transWaypoints;
};

/// Lists the objects of one layer, for inspection, once the scene has settled.
class LayerGoFindHelper : public Component {
public:
    static void describe(Description<LayerGoFindHelper>& d);

private:
    void onFirstFrame() override;

    std::vector<Handle<Object>> m_arGos;
    int m_iLayer = 10;
};

/// Logs a running tally of dug tiles and what they cost.
class ACSHelper : public Component {
public:
    static void describe(Description<ACSHelper>& d);
    static Handle<ACSHelper> instance();

    void increaseEnergyConsumed(int _iEnergy);

private:
    int m_iTilesDestroyed = 0;
    int m_iEnergyConsumed = 0;
    int m_i0 = 0;
    int m_i1 = 0;
    int m_i2 = 0;
};

}
