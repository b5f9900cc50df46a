/*
 * Swaps the tile under each stored energy field for an energy tile and, for fields that stay in
 * their groups, tracks which have been collected. placeEnergyTiles empties the groups, so
 * bIsResourceFieldAtPos and UpdateResourceFields find nothing after it until groups are filled
 * again. AreaTrigger starts the other path: the player's entry leads through the trigger to
 * UpdateResourceFields, which retires a group once its last field is marked.
 */
#include "board/grid/ResourceFieldManager.h"

#include "board/grid/GridBuilder.h"
#include "board/grid/Positions.h"
#include "board/walking/TilePathfinding.h"
#include "core/LayerMasks.h"
#include "core/PrefabManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "view/energy/DisplayPointChange.h"

namespace tv {

TV_COMPONENT(ResourceFieldManager, Component);
TV_COMPONENT(AreaTrigger, BaseScript);

void ResourceFieldManager::EnergyField::describe(Description<EnergyField>& d)
{
    d.state("goResourceField", &EnergyField::goResourceField);
    d.state("bCollected", &EnergyField::bCollected);
}

void ResourceFieldManager::describe(Description<ResourceFieldManager>& d)
{
    d.state("m_lEnergyFieldGroups", &ResourceFieldManager::m_lEnergyFieldGroups);
}

bool ResourceFieldManager::approxSame(Vec3 _v3One, Vec3 _v3Two) { return approximately(_v3One, _v3Two); }

// Returns copies, so setting bCollected on the result would not reach the groups;
// UpdateResourceFields therefore walks the groups themselves.
std::vector<ResourceFieldManager::EnergyField> ResourceFieldManager::lEnergyFields() const
{
    std::vector<EnergyField> fields;
    for (const Group& group : m_lEnergyFieldGroups)
        fields.insert(fields.end(), group.begin(), group.end());
    return fields;
}

void ResourceFieldManager::placeEnergyTiles()
{
    GridBuilder& board = *GridBuilder::Instance();
    for (const EnergyField& field : lEnergyFields()) {
        const Vec3 place = field.goResourceField->position();
        if (const Handle<Object> tile = findAt(board.RemainingTiles(), place)) {
            Object& energyTile = board.replaceTile(*tile, PrefabManager::Instance()->tileEnergyPrefab);
            // The list must get the replacement, not the tile that was found.
            board.lTilesToReplaceWithLineRemover().emplace_back(energyTile);
        } else {
            logWarning("the energy field at ({}, {}) has no tile under it and is left out", place.x, place.z);
        }
        // Switched off too, or an avatar that starts on it would harvest it before the frame ends.
        field.goResourceField->setActive(false);
        field.goResourceField->destroy();
    }
    m_lEnergyFieldGroups.clear();
}

bool ResourceFieldManager::bIsResourceFieldAtPos(Vec3 _v3Position) const
{
    // Snapping first lets a point anywhere in a cell count. The comparison that follows is tight:
    // at a coordinate of 2 it allows a difference of about 0.000002.
    const Vec3 cell = GridBuilder::Instance()->v3ClosestGridPos(_v3Position);
    return std::ranges::any_of(lEnergyFields(), [&](const EnergyField& field) {
        return !field.bCollected && field.goResourceField && approxSame(field.goResourceField->position(), cell);
    });
}

void ResourceFieldManager::UpdateResourceFields(Object& harvestedResourceField)
{
    for (auto group = m_lEnergyFieldGroups.begin(); group != m_lEnergyFieldGroups.end(); ++group) {
        const auto harvested = std::ranges::find(*group, Handle(harvestedResourceField), &EnergyField::goResourceField);
        if (harvested == group->end())
            continue;
        harvested->bCollected = true;
        if (std::ranges::all_of(*group, &EnergyField::bCollected)) {
            // Fields vanish together: in a group of three, the first two harvests only set a flag,
            // and the third plays the animation on all three.
            for (const EnergyField& field : *group)
                field.goResourceField->get<Animator>()->play("EnergyFieldDisappear");
            m_lEnergyFieldGroups.erase(group);
        }
        // Erasing the group invalidates the iterator, so the loop must not go on from here.
        return;
    }
}

void AreaTrigger::describe(Description<AreaTrigger>& d) { d.required("m_animator", &AreaTrigger::m_animator); }

void AreaTrigger::onTriggerEnter(Collider& other)
{
    constexpr int c_energy = 2;

    if (other.object().tag() != Tags::c_player)
        return;
    // Switching the collider off first keeps a second entry from giving the energy again.
    object().get<Collider>()->setEnabled(false);
    const Handle<Object> node = TilePathfinding::Instance()->transFindNodeWithCloseCoordinates(position());
    if (const Handle<PenaltyComponent> penalty = node ? node->get<PenaltyComponent>() : nullptr)
        penalty->destroy();
    DisplayPointChange::Instance()->ShowIncrease(c_energy, position());
    m_animator->play("EnergyFieldCollect");
    // The groups hold the parent object, so passing the trigger's own object would match no field.
    ResourceFieldManager::Instance()->UpdateResourceFields(*object().parent());
}

}
