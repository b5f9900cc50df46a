#pragma once

#include "platform/scene/Component.h"

namespace tv {

/// Knows whether the avatar holds the converter, the green hammer that makes one fight give energy instead of taking
/// it.
class ItemsManager : public Component, public SceneSingleton<ItemsManager> {
public:
    static void describe(Description<ItemsManager>& d);

    bool BConverterCollected() const { return bConverterCollected; }
    void CollectConverter(Vec3 _v3Pos);
    /// Spends it on the enemy at `position`, whose fight would have cost `_iEnergy`.
    void UseConverter(Vec3 position, int _iEnergy);

    void colorEnemiesGreen();
    void colorEnemiesRed();

private:
    void onCreate() override { m_instance = this; }

    bool bConverterCollected = false;
};

}
