/*
 * Stands on a cell as an extra that costs energy to fight. A touch runs `Action`, which chooses
 * between the converter, a refusal and a paid fight; a puck or another actor kills it through
 * `destroyExternally` at no cost. Deaths that go through `Remove` raise the event, show the effect
 * and take the enemy off the list in `AStarAI` that it joined in its first frame.
 */
#include "actors/hazards/Enemy.h"

#include "actors/ActorHelpers.h"
#include "actors/items/ItemsManager.h"
#include "board/state/ActionPointsManager.h"
#include "board/walking/AStarAI.h"
#include "board/walking/Refusal.h"
#include "core/audio/SoundManager.h"
#include "platform/data/Template.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "view/energy/DisplayPointChange.h"
#include "view/energy/PriceMark.h"

namespace tv {

TV_COMPONENT(Enemy, SpawnedExtraScript);

void Enemy::describe(Description<Enemy>& d)
{
    d.field("m_iEnergyCost", &Enemy::m_iEnergyCost);
    d.required("m_goSwordsNormal", &Enemy::m_goSwordsNormal);
    d.required("m_goSwordsEnergy", &Enemy::m_goSwordsEnergy);
    d.required("m_goKillEffectPrefab", &Enemy::m_goKillEffectPrefab);
    d.operation("changeColorGreen", &Enemy::changeColorGreen);
    d.operation("changeColorRed", &Enemy::changeColorRed);
    d.operation("destroyExternally", &Enemy::destroyExternally);
    d.check(&Enemy::findFault);
}

std::string Enemy::findFault(Assets&) const
{
    // Below 0 a fight would give energy and show no tag: only the converter turns a fight into a gain.
    if (m_iEnergyCost < 0 || m_iEnergyCost > PriceMark::c_iMostPoints)
        return fmt::format("m_iEnergyCost is 0 to {}, as many batteries as its tag shows; found {}",
            PriceMark::c_iMostPoints, m_iEnergyCost);
    return "";
}

void Enemy::onFirstFrame()
{
    SpawnedExtraScript::onFirstFrame();
    AStarAI::Instance()->lEnemies().emplace_back(this);
    // An enemy that appears after the converter was collected has to take on the changed look by
    // itself.
    if (ItemsManager::Instance()->BConverterCollected())
        changeColorGreen();
}

void Enemy::showEnergySwords(bool _bShow)
{
    m_goSwordsNormal->setActive(!_bShow);
    m_goSwordsEnergy->setActive(_bShow);
}

void Enemy::whenOnTriggerEnter(Collider& other)
{
    if (stopsPuck(*this, other))
        destroyExternally();
}

/// The contact that calls this goes on to remove the enemy, unless the fight is refused.
void Enemy::Action()
{
    // An earlier refusal may have left this true, and the enemy would then survive a fight that is
    // paid for.
    m_bDontDisappear = false;
    // The converter is asked first, so with it the player's points don't matter, even at 0.
    if (ItemsManager& items = *ItemsManager::Instance(); items.BConverterCollected()) {
        items.UseConverter(position(), m_iEnergyCost);
    } else if (ActionPointsManager::Instance()->ActionPoints() < m_iEnergyCost) {
        m_bDontDisappear = true;
        showRefusal(position(), c_notEnoughEnergy);
    } else {
        DisplayPointChange::Instance()->ShowDecrease(m_iEnergyCost, position(), false);
        sounds().m_sfxFightEnemy.createAudioSourceAndPlaySFX3D(position());
    }
}

void Enemy::destroyExternally() { Remove(false); }

void Enemy::Remove(bool _bRemoveNode)
{
    // Keeps a second call from raising the event and playing the sound again.
    if (isDoomed())
        return;
    // First, so that whatever the event sets off finds this enemy dead.
    SpawnedExtraScript::Remove(_bRemoveNode);
    // The object is still used from here on, so the base class's `Remove` must not destroy it at
    // once. With its collider off it can't be touched in the meantime.
    object().get<Collider>()->setEnabled(false);

    // The event gets the parent object, so an enemy must be placed under one.
    killEnemyEvent.raise(*object().parent());
    showKillEffect(m_goKillEffectPrefab, position());
    sounds().m_sfxEnemyDies.createAudioSourceAndPlaySFX3D(position());
    AStarAI::Instance()->removeEnemy(*this);
}

}
