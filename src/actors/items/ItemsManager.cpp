/*
 * Keeps one flag for the held converter and brings the avatar's hammer and the enemies' swords
 * into line with it. Collecting changes all of them at once. Using it clears the flag and the
 * swords at once, but leaves the hammer, the text and the energy to a delayed payout.
 */
#include "actors/items/ItemsManager.h"

#include "actors/hazards/Enemy.h"
#include "board/walking/AStarAI.h"
#include "core/audio/SoundManager.h"
#include "platform/scene/Scene.h"
#include "view/avatar/PlayerVisualization.h"
#include "view/energy/DisplayPointChange.h"
#include "view/energy/PlaceConverterPotionText.h"

namespace tv {

TV_COMPONENT(ItemsManager, Component);

constexpr float c_payoutDelay = 0.1f;

void ItemsManager::describe(Description<ItemsManager>& d)
{
    d.state("bConverterCollected", &ItemsManager::bConverterCollected);
    d.operation("CollectConverter", &ItemsManager::CollectConverter);
    d.operation("colorEnemiesGreen", &ItemsManager::colorEnemiesGreen);
    d.operation("colorEnemiesRed", &ItemsManager::colorEnemiesRed);
}

void ItemsManager::CollectConverter(Vec3 /*_v3Pos*/)
{
    bConverterCollected = true;
    AStarAI::Instance()->m_playerVisualization->greenHammer();
    colorEnemiesGreen();
}

void ItemsManager::UseConverter(Vec3 position, int _iEnergy)
{
    bConverterCollected = false;
    // The position and energy are captured by value, so the payout does not need the enemy. If
    // another converter is collected 0.05 seconds after this call, the callback at 0.1 still pays
    // the energy but leaves the hammer green.
    after(c_payoutDelay, [this, position, _iEnergy] {
        // The next converter may have been picked up in the meantime.
        if (!bConverterCollected)
            AStarAI::Instance()->m_playerVisualization->redHammer();
        PlaceConverterPotionText::show(position, "Green Hammer", false);
        DisplayPointChange::Instance()->ShowIncrease(_iEnergy, position);
    });
    sounds().m_sfxConverter.createAudioSourceAndPlaySFX2D(false);
    colorEnemiesRed();
}

void ItemsManager::colorEnemiesGreen()
{
    for (const Handle<Enemy>& enemy : AStarAI::Instance()->lEnemies())
        enemy->changeColorGreen();
}

void ItemsManager::colorEnemiesRed()
{
    for (const Handle<Enemy>& enemy : AStarAI::Instance()->lEnemies())
        enemy->changeColorRed();
}

}
