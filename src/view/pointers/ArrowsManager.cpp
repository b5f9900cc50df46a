/*
 * Keeps a list that ties each arrow to the object it points at and to the arrow's script. addArrow
 * spawns and links, and the two destroy methods remove the arrow and its link together. Placing an
 * arrow is left to PointerScript, which reads the height band from here. A link whose target is
 * gone stays until one of the destroy methods removes it.
 */
#include "view/pointers/ArrowsManager.h"

#include "platform/data/Template.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"
#include "view/pointers/PointerScript.h"

namespace tv {

TV_COMPONENT(ArrowsManager, Component);

void ArrowsManager::ArrowGameObjectLink::describe(Description<ArrowGameObjectLink>& d)
{
    d.state("m_goArrow", &ArrowGameObjectLink::m_goArrow);
    d.state("m_goLinkedObject", &ArrowGameObjectLink::m_goLinkedObject);
    d.state("m_pointerScript", &ArrowGameObjectLink::m_pointerScript);
}

// Asks the image itself, not the m_bVisible flag of PointerScript, which flips before the tween
// plays.
bool ArrowsManager::ArrowGameObjectLink::bVisible() const { return m_pointerScript->m_image->isEnabled(); }

void ArrowsManager::describe(Description<ArrowsManager>& d)
{
    d.required("m_goArrowPrefab", &ArrowsManager::m_goArrowPrefab);
    d.field("m_fMinHeight", &ArrowsManager::m_fMinHeight);
    d.field("m_fMaxHeight", &ArrowsManager::m_fMaxHeight);
    d.state("m_lArrowGameObjectLinks", &ArrowsManager::m_lArrowGameObjectLinks);
}

void ArrowsManager::addArrow(Object& _goLinkedObject, Color _color)
{
    // Existing links are not checked: an object added twice gets two arrows, and each needs its
    // own destroyArrow.
    Object& arrow = world().spawn(m_goArrowPrefab, c_zero);
    arrow.setParent(object(), false);
    arrow.setPosition(c_zero);
    const Handle<PointerScript> pointer = arrow.get<PointerScript>();
    pointer->setTarget(_goLinkedObject, _color);
    m_lArrowGameObjectLinks.push_back({arrow, _goLinkedObject, pointer});
}

void ArrowsManager::destroyArrow(Object& _goLinkedObject)
{
    const auto link = std::ranges::find(
        m_lArrowGameObjectLinks, Handle<Object>(_goLinkedObject), &ArrowGameObjectLink::m_goLinkedObject);
    if (link == m_lArrowGameObjectLinks.end())
        return;
    // Must come before erase, which destroys the link that the arrow is read from.
    link->m_goArrow->destroy();
    m_lArrowGameObjectLinks.erase(link);
}

void ArrowsManager::destroyAllArrows()
{
    for (; !m_lArrowGameObjectLinks.empty(); m_lArrowGameObjectLinks.pop_back())
        m_lArrowGameObjectLinks.back().m_goArrow->destroy();
}

}
