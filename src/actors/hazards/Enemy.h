#pragma once

#include "board/extras/SpawnedExtraScript.h"
#include "platform/scene/Event.h"

namespace tv {

class Assets;

/// Must be fought when the avatar walks into it, which costs energy; with the converter it gives that much.
class Enemy : public SpawnedExtraScript {
public:
    using EnemyEvent = Event<Object&>;

    /// Raised once for every kill, with the enemy's root object.
    static inline EnemyEvent killEnemyEvent;

    static void describe(Description<Enemy>& d);

    void whenOnTriggerEnter(Collider& other) override;
    void Action() override;
    /// The kill. Harmless on an enemy that is already dead.
    void Remove(bool _bRemoveNode) override;
    void destroyExternally();

    void changeColorGreen() { showEnergySwords(true); }
    void changeColorRed() { showEnergySwords(false); }

    int m_iEnergyCost = 1;

private:
    void onFirstFrame() override;
    std::string findFault(Assets&) const;
    void showEnergySwords(bool _bShow);

    Handle<Object> m_goSwordsNormal;
    Handle<Object> m_goSwordsEnergy;
    const Template* m_goKillEffectPrefab = nullptr;
};

}
