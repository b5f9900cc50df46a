/*
 * Binds the fields of the scene's template registry to the names under which data sets them.
 * Registration makes the component known, and describe pairs each string with one member. Other
 * code then reads the public fields through the singleton, as SoundObject does for its audio
 * source.
 */
#include "core/PrefabManager.h"

#include "platform/data/Template.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(PrefabManager, Component);

// A member without a line here keeps its default from the header, which is null for a template.
// The string is the key, so renaming one cuts off data that uses the old name.
void PrefabManager::describe(Description<PrefabManager>& d)
{
    d.field("groundSquareSize", &PrefabManager::groundSquareSize);
    d.field("groundPrefab", &PrefabManager::groundPrefab);
    d.field("holePrefab", &PrefabManager::holePrefab);
    d.field("wallPrefab", &PrefabManager::wallPrefab);
    d.field("tile0Prefab", &PrefabManager::tile0Prefab);
    d.field("tile1Prefab", &PrefabManager::tile1Prefab);
    d.field("tile2Prefab", &PrefabManager::tile2Prefab);
    d.field("tileEnergyPrefab", &PrefabManager::tileEnergyPrefab);
    d.field("m_goLineRemoverVerticalPrefab", &PrefabManager::m_goLineRemoverVerticalPrefab);
    d.field("m_goLineRemoverHorizontalPrefab", &PrefabManager::m_goLineRemoverHorizontalPrefab);
    d.field("resourceAreaPrefab", &PrefabManager::resourceAreaPrefab);
    d.field("resourceCornerPrefab", &PrefabManager::resourceCornerPrefab);
    d.field("resourceDeadEndPrefab", &PrefabManager::resourceDeadEndPrefab);
    d.field("resourceSinglePrefab", &PrefabManager::resourceSinglePrefab);
    d.field("treasurePrefab", &PrefabManager::treasurePrefab);
    d.field("playerPrefab", &PrefabManager::playerPrefab);
    d.field("nodePrefab", &PrefabManager::nodePrefab);
    d.field("fogPrefab", &PrefabManager::fogPrefab);
    d.field("fogUnveilPrefab", &PrefabManager::fogUnveilPrefab);
    d.field("m_goConverterParticlesPrefab", &PrefabManager::m_goConverterParticlesPrefab);
    d.field("m_goShovelSmoke", &PrefabManager::m_goShovelSmoke);
    d.field("m_goSpawnedExtraFeedbackParticles", &PrefabManager::m_goSpawnedExtraFeedbackParticles);
    // A material held by value, unlike the template pointers around it.
    d.field("m_matGrid", &PrefabManager::m_matGrid);
    d.field("m_goFollowCamPrefab", &PrefabManager::m_goFollowCamPrefab);
    d.field("m_goLastHurrayParticlesPrefab", &PrefabManager::m_goLastHurrayParticlesPrefab);
    d.field("m_goLastHurray2ParticlesPrefab", &PrefabManager::m_goLastHurray2ParticlesPrefab);
    d.field("m_goMoveUpText", &PrefabManager::m_goMoveUpText);
    d.field("m_goWallDestroyParticles", &PrefabManager::m_goWallDestroyParticles);
    // Needed wherever sounds are created on the fly: SoundObject spawns this and expects an
    // AudioSourceToPlace on it.
    d.field("m_goAudioSourcePrefab", &PrefabManager::m_goAudioSourcePrefab);
}

}
