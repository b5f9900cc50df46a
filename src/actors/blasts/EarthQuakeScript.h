#pragma once

#include "board/extras/SpawnedExtraScript.h"

namespace tv {

class TileScript;

/// Sends up to three shovels to tiles nearby, or to those that the level has picked.
class EarthQuakeScript : public SpawnedExtraScript {
public:
    static constexpr float c_fMaxDistance = 5;

    static void describe(Description<EarthQuakeScript>& d);

    void Action() override;

private:
    std::vector<Handle<TileScript>> riggedTargets() const;
    std::vector<Handle<TileScript>> drawTargets() const;

    const Template* m_goShovelEffectPrefab = nullptr;
    std::vector<Handle<TileScript>> m_arRiggedTargets;
};

}
