/*
 * Charges the avatar for stepping on spikes and removes them when a puck arrives. The spikes join
 * the walker's trap list on their first frame and leave it in Remove, which is how the mole finds
 * its victims. Entering them changes their mesh but not their place in that list.
 */
#include "actors/hazards/SpikeScript.h"

#include "actors/ActorHelpers.h"
#include "board/state/ActionPointsManager.h"
#include "board/walking/AStarAI.h"
#include "board/walking/Refusal.h"
#include "core/Helpers.h"
#include "core/audio/SoundManager.h"
#include "platform/data/Template.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"
#include "view/energy/DisplayPointChange.h"

namespace tv {

TV_COMPONENT(SpikeScript, SpawnedExtraScript);

void SpikeScript::describe(Description<SpikeScript>& d)
{
    d.required("m_meshFilter", &SpikeScript::m_meshFilter);
    d.required("m_meshBlood", &SpikeScript::m_meshBlood);
    d.required("m_goKillEffectPrefab", &SpikeScript::m_goKillEffectPrefab);
}

void SpikeScript::onFirstFrame()
{
    SpawnedExtraScript::onFirstFrame();
    AStarAI::Instance()->lTraps().emplace_back(this);
}

void SpikeScript::whenOnTriggerEnter(Collider& other)
{
    if (stopsPuck(*this, other))
        Remove(false);
}

void SpikeScript::Action()
{
    // Set before the energy test, so that it also holds when the entry is refused.
    m_bDontDisappear = true;
    if (!ActionPointsManager::Instance()->BActionPointsRemaining()) {
        showRefusal(position(), c_notEnoughEnergy);
        return;
    }
    DisplayPointChange::Instance()->ShowDecrease(1, position(), false);
    m_meshFilter->mesh = m_meshBlood;
    sounds().m_sfxOuch.createAudioSourceAndPlaySFX3D(MainMediator::v3PlayerXZPos());
}

void SpikeScript::Remove(bool _bRemoveNode)
{
    // Puck and mole can both get here; a second call must not spawn the effect again.
    if (isDoomed())
        return;
    object().get<Collider>()->setEnabled(false);
    showKillEffect(m_goKillEffectPrefab, position());
    AStarAI::Instance()->removeTrap(*this);
    SpawnedExtraScript::Remove(_bRemoveNode);
}

}
