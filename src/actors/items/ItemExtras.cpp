/*
 * Lets a pick-up act only while it is of use. Each Action tests for that first and, if there is
 * nothing to gain, flags the pick-up to stay and returns without sound or effect.
 */
#include "actors/items/ItemExtras.h"

#include "actors/companion/CompanionScript.h"
#include "actors/items/ItemsManager.h"
#include "board/walking/AStarAI.h"
#include "core/PrefabManager.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(ConverterExtra, SpawnedExtraScript);
TV_COMPONENT(CompanionChargerExtra, SpawnedExtraScript);

constexpr float c_converterSparkleHeight = 0.5f;
constexpr int c_moreThanAnyMeterHolds = 10000;

void ConverterExtra::Action()
{
    ItemsManager& items = *ItemsManager::Instance();
    // Has to be read before CollectConverter, which makes the same query true and would flag a
    // used pick-up to stay.
    m_bDontDisappear = items.BConverterCollected();
    if (m_bDontDisappear)
        return;
    items.CollectConverter(position());
    world().spawn(PrefabManager::Instance()->m_goConverterParticlesPrefab,
        AStarAI::Instance()->position() + c_up * c_converterSparkleHeight);
    playCollectSound();
}

void CompanionChargerExtra::Action()
{
    const Handle<CompanionScript> meter = CompanionScript::Instance();
    m_bDontDisappear = !meter || meter->iMissingCharge() == 0;
    if (m_bDontDisappear)
        return;
    meter->chargeCompanion(c_moreThanAnyMeterHolds);
    playCollectSound();
}

}
