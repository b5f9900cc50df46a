/*
 * Three aids for building and inspecting levels. One rebuilds a row of waypoint objects between
 * two markers on request, one takes a single list of a layer's objects after a delay, and one
 * keeps counts that its callers feed and logs them at each call. They share no state.
 */
#include "meta/developer/DeveloperAids.h"

#include "board/grid/GridBuilder.h"
#include "core/PrefabManager.h"
#include "meta/SceneService.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(MovingTrapWaypointsBuilder, Component);
TV_COMPONENT(LayerGoFindHelper, Component);
TV_COMPONENT(ACSHelper, Component);

constexpr float c_settlingTime = 3;

void MovingTrapWaypointsBuilder::describe(Description<MovingTrapWaypointsBuilder>& d)
{
    d.required("m_transMarkerStart", &MovingTrapWaypointsBuilder::m_transMarkerStart);
    d.required("m_transMarkerEnd", &MovingTrapWaypointsBuilder::m_transMarkerEnd);
    d.required("m_transWaypoints", &MovingTrapWaypointsBuilder::m_transWaypoints);
    d.operation("updateWaypoints", &MovingTrapWaypointsBuilder::updateWaypoints);
}

void MovingTrapWaypointsBuilder::updateWaypoints()
{
    // The old row goes first, so that a second run replaces it instead of adding to it.
    for (const Handle<Object>& old : m_transWaypoints->children())
        old->destroyNow();

    // The scene must hold a `GridBuilder`, as the result is used unchecked.
    const GridBuilder& grid = *world().find<GridBuilder>();
    const float cell = PrefabManager::Instance()->groundSquareSize;
    const Vec3 from = grid.v3ClosestGridPos(m_transMarkerStart->position());
    const Vec3 to = grid.v3ClosestGridPos(m_transMarkerEnd->position());
    // One cell long, pointing from start to end. The waypoints keep to the grid when both markers
    // share a row or a column.
    const Vec3 step = normalized(to - from) * cell;
    const int steps = static_cast<int>(distance(from, to) / cell);
    // Both ends get a waypoint: with cells of 2 and markers 8 apart, `steps` is 4 and the names
    // run from 1 to 5.
    for (int i = 0; i <= steps; ++i) {
        Object& waypoint = world().create(fmt::format("Waypoint {}", i + 1));
        waypoint.setParent(m_transWaypoints);
        waypoint.setPosition(from + step * static_cast<float>(i));
    }
}

void LayerGoFindHelper::describe(Description<LayerGoFindHelper>& d)
{
    d.state("m_arGos", &LayerGoFindHelper::m_arGos);
    d.field("m_iLayer", &LayerGoFindHelper::m_iLayer);
}

void LayerGoFindHelper::onFirstFrame()
{
    // The list is a snapshot: objects made during the delay are in it, later ones are not.
    after(c_settlingTime, [this] {
        m_arGos = world().allObjects();
        std::erase_if(m_arGos, [this](const Handle<Object>& object) { return object->layer() != m_iLayer; });
    });
}

void ACSHelper::describe(Description<ACSHelper>& d)
{
    d.state("m_iTilesDestroyed", &ACSHelper::m_iTilesDestroyed);
    d.state("m_iEnergyConsumed", &ACSHelper::m_iEnergyConsumed);
    d.state("m_i0", &ACSHelper::m_i0);
    d.state("m_i1", &ACSHelper::m_i1);
    d.state("m_i2", &ACSHelper::m_i2);
    d.operation("increaseEnergyConsumed", &ACSHelper::increaseEnergyConsumed);
}

Handle<ACSHelper> ACSHelper::instance()
{
    static Handle<ACSHelper> s_instance;
    // Created at the first request, so no scene has to contain one.
    createIfMissing(s_instance, "ACSHelper");
    return s_instance;
}

void ACSHelper::increaseEnergyConsumed(int _iEnergy)
{
    ++m_iTilesDestroyed;
    m_iEnergyConsumed += _iEnergy;
    // Each comparison adds 1 or 0. A tile that cost 2 raises `m_i2` by 1 and the energy by 2; one
    // that cost 3 shows only in the two totals.
    m_i0 += _iEnergy == 0;
    m_i1 += _iEnergy == 1;
    m_i2 += _iEnergy == 2;
    logInfo("Tiles: {} --- Energy: {} // Tile0: {} - Tile 1: {} - Tile 2: {}", m_iTilesDestroyed, m_iEnergyConsumed,
        m_i0, m_i1, m_i2);
}

}
