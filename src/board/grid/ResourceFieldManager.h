#pragma once

#include "core/BaseScript.h"

namespace tv {

class Animator;

/// Holds the energy fields in groups while the board is built, and then turns them all into energy tiles.
class ResourceFieldManager : public Component, public SceneSingleton<ResourceFieldManager> {
public:
    struct EnergyField {
        static void describe(Description<EnergyField>& d);

        Handle<Object> goResourceField;
        bool bCollected = false;
    };
    using Group = std::vector<EnergyField>;

    static void describe(Description<ResourceFieldManager>& d);
    static bool approxSame(Vec3 _v3One, Vec3 _v3Two);

    std::vector<Group>& lEnergyFieldGroups() { return m_lEnergyFieldGroups; }
    void lEnergyFieldGroups(std::vector<Group> value) { m_lEnergyFieldGroups = std::move(value); }
    std::vector<EnergyField> lEnergyFields() const;

    /// Leaves no group behind.
    void placeEnergyTiles();
    bool bIsResourceFieldAtPos(Vec3 _v3Position) const;
    /// Marks the field as collected, and retires its group with its last one.
    void UpdateResourceFields(Object& harvestedResourceField);

private:
    void onCreate() override { m_instance = this; }

    std::vector<Group> m_lEnergyFieldGroups;
};

/// On a child of an energy field that a level keeps on an open cell: gives the avatar energy, once.
class AreaTrigger : public BaseScript {
public:
    static void describe(Description<AreaTrigger>& d);

private:
    void onTriggerEnter(Collider& other) override;

    Handle<Animator> m_animator;
};

}
