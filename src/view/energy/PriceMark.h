#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Assets;
class Enemy;
class Mesh;
class MeshRenderer;
class TileScript;

/// Gives its renderer the model that shows what its tile costs to dig, or its enemy to fight, as that many
/// batteries: the first of the list for one point, the second for two, and so on. A price of 0 or less shows the
/// free model, or nothing.
class PriceMark : public Component {
public:
    /// As many batteries as fit across a tile's top.
    static constexpr int c_iMostPoints = 3;

    static void describe(Description<PriceMark>& d);

private:
    void onCreate() override;
    std::string checkModels(Assets&) const;
    int iPrice() const;

    Handle<MeshRenderer> m_meshRenderer;
    const Mesh* m_meshFree = nullptr;
    std::vector<const Mesh*> m_arMeshes;
    Handle<TileScript> m_tile;
    Handle<Enemy> m_enemy;
};

}
