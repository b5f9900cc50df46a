/*
 * Keeps a door's look and its cell's place in the walk graph in step with its state. The node is
 * spawned one time and then only enters and leaves the graph, so paths lead through the cell just
 * while the door is open.
 */
#include "actors/doors/DoorScript.h"

#include "board/grid/GridBuilder.h"
#include "board/grid/Positions.h"
#include "board/walking/TilePathfinding.h"
#include "core/PrefabManager.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(DoorScript, BaseScript);

void DoorScript::describe(Description<DoorScript>& d)
{
    d.field("m_eDoorState", &DoorScript::m_eDoorState);
    d.required("m_goDoorOpened", &DoorScript::m_goDoorOpened);
    d.required("m_goDoorClosed", &DoorScript::m_goDoorClosed);
    d.state("m_transNode", &DoorScript::m_transNode);
    d.operation("toggle", &DoorScript::toggle);
    d.operation("spawnNode", &DoorScript::spawnNode);
    d.operation("evaluateDoorState", &DoorScript::evaluateDoorState);
    d.operation("open", &DoorScript::open);
    d.operation("close", &DoorScript::close);
}

void DoorScript::onFirstFrame()
{
    // The node comes first, because `open` can list only a node that exists.
    spawnNode(false);
    evaluateDoorState();
}

void DoorScript::spawnNode(bool _bAndUseNode)
{
    if (!m_transNode)
        m_transNode = world().spawn(PrefabManager::Instance()->nodePrefab, position());
    if (_bAndUseNode)
        open();
}

void DoorScript::evaluateDoorState()
{
    // `COUNT` matches neither case and changes nothing.
    if (m_eDoorState == DoorState::Close)
        close();
    else if (m_eDoorState == DoorState::Open)
        open();
}

void DoorScript::open()
{
    m_goDoorOpened->setActive(true);
    m_goDoorClosed->setActive(false);
    TilePathfinding::Nodes& nodes = TilePathfinding::Instance()->lNodes();
    // Opening an open door must not list its node twice.
    if (m_transNode && !contains(nodes, m_transNode))
        nodes.push_back(m_transNode);
    GridBuilder::Instance()->unveilSurroundingFogFields(position(), false);
}

void DoorScript::close()
{
    m_goDoorOpened->setActive(false);
    m_goDoorClosed->setActive(true);
    // Only the listing goes. The node object and its handle stay for the next `open`.
    std::erase(TilePathfinding::Instance()->lNodes(), m_transNode);
}

// Works from the stored state, which direct calls of `open` and `close` don't change.
void DoorScript::toggle()
{
    if (m_eDoorState == DoorState::Close)
        m_eDoorState = DoorState::Open;
    else if (m_eDoorState == DoorState::Open)
        m_eDoorState = DoorState::Close;
    evaluateDoorState();
}

}
