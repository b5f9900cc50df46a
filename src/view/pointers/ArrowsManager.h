#pragma once

#include "platform/scene/Component.h"

namespace tv {

class PointerScript;
class Template;

/// Owns the HUD's pointers to things that are out of sight, and knows the band of the screen that no UI covers.
class ArrowsManager : public Component, public SceneSingleton<ArrowsManager> {
public:
    struct ArrowGameObjectLink {
        static void describe(Description<ArrowGameObjectLink>& d);

        bool bVisible() const;

        Handle<Object> m_goArrow;
        Handle<Object> m_goLinkedObject;
        Handle<PointerScript> m_pointerScript;
    };

    static void describe(Description<ArrowsManager>& d);

    void addArrow(Object& _goLinkedObject, Color _color);
    /// Removes the oldest pointer to that object, if there is one.
    void destroyArrow(Object& _goLinkedObject);
    void destroyAllArrows();
    const std::vector<ArrowGameObjectLink>& lArrowGameObjectLinks() const { return m_lArrowGameObjectLinks; }

    /// The UI-free band, in shares of the screen's height from its bottom.
    float m_fMinHeight = 0;
    float m_fMaxHeight = 1;

private:
    void onCreate() override { m_instance = this; }

    const Template* m_goArrowPrefab = nullptr;
    std::vector<ArrowGameObjectLink> m_lArrowGameObjectLinks;
};

}
