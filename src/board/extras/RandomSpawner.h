#pragma once

#include "board/extras/Extra.h"
#include "platform/scene/Component.h"

namespace tv {

/// Decides which extra, if any, a removed tile leaves on its cell.
class RandomSpawner : public Component, public SceneSingleton<RandomSpawner> {
public:
    static void describe(Description<RandomSpawner>& d);

    void SpawnRandomExtra(Vec3 position);
    /// For a dug tile: an armed companion's extra comes first.
    void SpawnRandomExtraByTap(Vec3 position, bool _bOnlyCompanion);
    void SpawnPreDeterminedExtra(Vec3 position, const Template* _goPrefab);

    const Template* goCompanionChargedPrefab() const { return m_goCompanionChargedPrefab; }
    void goCompanionChargedPrefab(const Template* value) { m_goCompanionChargedPrefab = value; }

    /// What their probabilities leave of 1 is the chance of nothing.
    std::vector<Extra> extras;

private:
    void onCreate() override;

    /// The running sums over `extras`.
    std::vector<float> probabilities;
    const Template* m_goCompanionChargedPrefab = nullptr;
};

}
