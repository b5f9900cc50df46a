/*
 * Chooses one mesh for a renderer at creation, from the price of a tile or, without one, of an
 * enemy. checkModels asks for exactly c_iMostPoints models, and onCreate relies on that when it
 * indexes the list. A later change of the price has no effect on the mesh.
 */
#include "view/energy/PriceMark.h"

#include "actors/hazards/Enemy.h"
#include "board/tiles/TileScript.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(PriceMark, Component);

void PriceMark::describe(Description<PriceMark>& d)
{
    d.required("m_meshRenderer", &PriceMark::m_meshRenderer);
    d.field("m_meshFree", &PriceMark::m_meshFree);
    d.required("m_arMeshes", &PriceMark::m_arMeshes);
    d.field("m_tile", &PriceMark::m_tile);
    d.field("m_enemy", &PriceMark::m_enemy);
    d.check(&PriceMark::checkModels);
}

std::string PriceMark::checkModels(Assets&) const
{
    if (m_arMeshes.size() != c_iMostPoints)
        return fmt::format("a price mark needs a model for each price from 1 to {}", c_iMostPoints);
    return "";
}

int PriceMark::iPrice() const
{
    if (m_tile)
        return m_tile->m_iCosts;
    return m_enemy ? m_enemy->m_iEnergyCost : 0;
}

// Prices come from the level data and stay as they are in play, so the model is chosen before it is first drawn.
void PriceMark::onCreate()
{
    // A price of 5 is cut to 3 and takes index 2, while a price of 2 takes index 1.
    const int price = std::min(iPrice(), c_iMostPoints);
    const Mesh* mesh = price > 0 ? m_arMeshes[static_cast<size_t>(price) - 1] : m_meshFree;
    if (mesh)
        m_meshRenderer->mesh = mesh;
    else
        m_meshRenderer->setEnabled(false);
}

}
