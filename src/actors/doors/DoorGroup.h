#pragma once

#include "platform/scene/Object.h"

namespace tv {

class DoorScript;
class KeyScript;

/// When it is created, opens some of its doors at random and deals the others to its keys.
class DoorGroup : public Component {
public:
    static void describe(Description<DoorGroup>& d);

    void openRandomDoor();
    void assignDoorsToSwitches(std::vector<Handle<DoorScript>> _lDoors);
    bool bIsAtDoorOrKeyPos(Vec3 _v3Pos) const;

    /// Editing aids: fill the two lists from the group's children, or empty them.
    void findKeysAndDoors();
    void removeKeysAndDoors();

private:
    void onCreate() override { openRandomDoor(); }

    std::vector<Handle<DoorScript>> m_arDoors;
    int iOpenDoorsAtBeginning = 1;
    std::vector<Handle<KeyScript>> m_arSwitches;
};

}
