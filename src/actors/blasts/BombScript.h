#pragma once

#include "board/extras/SpawnedExtraScript.h"

namespace tv {

/// Clears the tiles and enemies around its cell, and startles the frogs there.
class BombScript : public SpawnedExtraScript {
public:
    static void describe(Description<BombScript>& d);

    void Action() override;

private:
    const Template* m_goExplosionPrefab = nullptr;
};

}
