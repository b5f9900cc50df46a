/*
 * Lets an object on a cell act on the avatar when he touches it, and steers paths away from that
 * cell meanwhile. onFirstFrame() hangs a penalty on the cell's walk node; a contact then runs the
 * hook, Action() and, unless m_bDontDisappear is set, Remove(), which takes the penalty off again.
 */
#include "board/extras/SpawnedExtraScript.h"

#include "board/walking/TilePathfinding.h"
#include "core/LayerMasks.h"
#include "core/PrefabManager.h"
#include "core/audio/SoundManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(SpawnedExtraScript, BaseScript);

void SpawnedExtraScript::describe(Description<SpawnedExtraScript>& d)
{
    d.field("m_iPenalty", &SpawnedExtraScript::m_iPenalty);
    d.field("m_bPlayCollectExtraSFX", &SpawnedExtraScript::m_bPlayCollectExtraSFX);
    d.field("m_bDontDisappear", &SpawnedExtraScript::m_bDontDisappear);
    d.state("m_transNode", &SpawnedExtraScript::m_transNode);
    d.state("m_penaltyComponent", &SpawnedExtraScript::m_penaltyComponent);
    d.operation("Action", &SpawnedExtraScript::Action);
    d.operation("Remove", &SpawnedExtraScript::Remove);
}

Vec3 SpawnedExtraScript::v3Cell() const { return object().parent()->position(); }

void SpawnedExtraScript::onFirstFrame()
{
    // Without a penalty no node is looked up, so m_transNode stays null and Remove(true) leaves
    // the graph alone.
    if (m_iPenalty == 0)
        return;
    m_transNode = TilePathfinding::Instance()->transFindNodeWithCloseCoordinates(position());
    if (m_transNode) {
        m_penaltyComponent = m_transNode->add<PenaltyComponent>();
        m_penaltyComponent->iPenalty(m_iPenalty);
    }
}

void SpawnedExtraScript::onTriggerEnter(Collider& other)
{
    // An extra that is already being destroyed must not act again, and tiles do not set it off.
    if (isDoomed() || other.object().tag() == Tags::c_tile)
        return;
    whenOnTriggerEnter(other);
    if (LayerMasks::isOn(other.object(), LayerMasks::Layer::Player11)) {
        Action();
        if (!m_bDontDisappear)
            Remove(false);
    }
}

void SpawnedExtraScript::Action()
{
    world().spawn(PrefabManager::Instance()->m_goSpawnedExtraFeedbackParticles, position());
    playCollectSound();
}

void SpawnedExtraScript::playCollectSound() const
{
    if (m_bPlayCollectExtraSFX)
        sounds().m_sfxModifier.createAudioSourceAndPlaySFX3D(position());
}

void SpawnedExtraScript::Remove(bool _bRemoveNode)
{
    // The penalty sits on the walk node, not on this object, and would outlast the extra if it
    // were not destroyed here.
    if (m_penaltyComponent)
        m_penaltyComponent->destroy();
    if (_bRemoveNode && m_transNode)
        TilePathfinding::Instance()->removeNode(*m_transNode);
    object().parent()->destroy();
}

}
