#pragma once

#include "board/extras/SpawnedExtraScript.h"

namespace tv {

class Mesh;
class MeshRenderer;

/// Stays on its cell and costs one point at every entry.
class SpikeScript : public SpawnedExtraScript {
public:
    static void describe(Description<SpikeScript>& d);

    void whenOnTriggerEnter(Collider& other) override;
    void Action() override;
    void Remove(bool _bRemoveNode) override;

private:
    void onFirstFrame() override;

    Handle<MeshRenderer> m_meshFilter;
    const Mesh* m_meshBlood = nullptr;
    const Template* m_goKillEffectPrefab = nullptr;
};

}
