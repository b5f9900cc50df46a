/*
 * Leaves a random few of the group's doors open and gives each of the rest to a key of its own,
 * also at random. Opening a door here only sets its state, which the door applies in its first
 * frame; after that, a change needs the door's `evaluateDoorState`.
 */
#include "actors/doors/DoorGroup.h"

#include "actors/ActorHelpers.h"
#include "actors/doors/DoorScript.h"
#include "actors/doors/KeyScript.h"
#include "core/Helpers.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(DoorGroup, Component);

void DoorGroup::describe(Description<DoorGroup>& d)
{
    d.field("m_arDoors", &DoorGroup::m_arDoors);
    d.field("iOpenDoorsAtBeginning", &DoorGroup::iOpenDoorsAtBeginning);
    d.field("m_arSwitches", &DoorGroup::m_arSwitches);
    d.operation("findKeysAndDoors", &DoorGroup::findKeysAndDoors);
    d.operation("removeKeysAndDoors", &DoorGroup::removeKeysAndDoors);
    d.operation("openRandomDoor", &DoorGroup::openRandomDoor);
}

void DoorGroup::openRandomDoor()
{
    // Drawn from a copy, so `m_arDoors` keeps the opened doors too and `bIsAtDoorOrKeyPos` still
    // finds them.
    std::vector<Handle<DoorScript>> closed = ListHelper::ArrayToList(m_arDoors);
    for (int i = 0; i < iOpenDoorsAtBeginning && !closed.empty(); ++i)
        takeAtRandom(closed)->m_eDoorState = DoorScript::DoorState::Open;
    assignDoorsToSwitches(std::move(closed));
}

void DoorGroup::assignDoorsToSwitches(std::vector<Handle<DoorScript>> _lDoors)
{
    if (_lDoors.empty() || m_arSwitches.empty())
        return;
    // The counts must match after the opening: 4 doors with 1 opened need exactly 3 keys. With 4
    // keys nothing is dealt.
    if (_lDoors.size() != m_arSwitches.size()) {
        logWarning("Warning: Amount of doors and switches are different!");
        return;
    }
    std::vector<Handle<KeyScript>> keys = ListHelper::ArrayToList(m_arSwitches);
    while (!_lDoors.empty()) {
        const Handle<DoorScript> door = takeAtRandom(_lDoors);
        takeAtRandom(keys)->m_doorScript = door;
    }
}

bool DoorGroup::bIsAtDoorOrKeyPos(Vec3 _v3Pos) const
{
    // An empty handle counts as not being there.
    const auto standsThere = [&](const auto& piece) { return piece && nearlyEqual(piece->position(), _v3Pos); };
    return std::ranges::any_of(m_arDoors, standsThere) || std::ranges::any_of(m_arSwitches, standsThere);
}

void DoorGroup::findKeysAndDoors()
{
    // Without this, a second run would list each piece twice.
    removeKeysAndDoors();
    for (const Handle<Object>& child : object().children()) {
        if (const Handle<KeyScript> key = child->get<KeyScript>())
            m_arSwitches.push_back(key);
        if (const Handle<DoorScript> door = child->get<DoorScript>())
            m_arDoors.push_back(door);
    }
}

void DoorGroup::removeKeysAndDoors()
{
    m_arSwitches.clear();
    m_arDoors.clear();
}

}
