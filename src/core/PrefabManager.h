#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tv {

/// The scene's registry of the templates that code creates. A scene sets those that it needs.
class PrefabManager : public Component, public SceneSingleton<PrefabManager> {
public:
    static void describe(Description<PrefabManager>& d);

    /// The side of a board cell.
    float groundSquareSize = 1;

    const Template* groundPrefab = nullptr;
    /// Optional: the inside of a hole, with children `Left`, `Right`, `Back` and `Forward` for its sides.
    const Template* holePrefab = nullptr;
    const Template* wallPrefab = nullptr;
    const Template* tile0Prefab = nullptr;
    const Template* tile1Prefab = nullptr;
    const Template* tile2Prefab = nullptr;
    const Template* tileEnergyPrefab = nullptr;
    const Template* m_goLineRemoverVerticalPrefab = nullptr;
    const Template* m_goLineRemoverHorizontalPrefab = nullptr;
    const Template* resourceAreaPrefab = nullptr;
    const Template* resourceCornerPrefab = nullptr;
    const Template* resourceDeadEndPrefab = nullptr;
    const Template* resourceSinglePrefab = nullptr;
    const Template* treasurePrefab = nullptr;
    const Template* playerPrefab = nullptr;
    const Template* nodePrefab = nullptr;
    const Template* fogPrefab = nullptr;
    const Template* fogUnveilPrefab = nullptr;

    const Template* m_goConverterParticlesPrefab = nullptr;
    const Template* m_goShovelSmoke = nullptr;
    const Template* m_goSpawnedExtraFeedbackParticles = nullptr;
    Material m_matGrid;
    const Template* m_goFollowCamPrefab = nullptr;
    const Template* m_goLastHurrayParticlesPrefab = nullptr;
    const Template* m_goLastHurray2ParticlesPrefab = nullptr;
    const Template* m_goMoveUpText = nullptr;
    const Template* m_goWallDestroyParticles = nullptr;
    const Template* m_goAudioSourcePrefab = nullptr;

private:
    void onCreate() override { m_instance = this; }
};

}
