#pragma once

#include "platform/data/Description.h"

namespace tv {

/// A tree of objects, parsed and checked once so that `World::spawn` only has to copy it. A scene is one too.
class Template : public Asset {
public:
    static constexpr const char* c_folder = "templates";

    struct ObjectPlan {
        std::string name;
        std::string tag;
        std::optional<size_t> parent;
        Vec3 position = c_zero;
        Quat rotation = c_unrotated;
        Vec3 scale = c_one;
        int layer = 0;
        bool active = true;
    };

    struct ComponentPlan {
        const ClassInfo* type = nullptr;
        size_t object = 0;
        Filler fill;
    };

    static std::shared_ptr<const Template> fromScene(const Data& document, Assets& assets);

    /// The root object's tag.
    const std::string& tag() const { return m_objects.at(0).tag; }

    /// A lone copy of the first component of that class, for reading its values without spawning anything. It has no
    /// object, and its handles are empty. Null when the template has none.
    template<class T> std::unique_ptr<const T> peek() const
    {
        return std::unique_ptr<const T>(static_cast<const T*>(peek(classOf(typeid(T))).release()));
    }

    /// Parents come before their children. The `Instances` of a copy are these, followed by the components.
    const std::vector<ObjectPlan>& objects() const { return m_objects; }
    const std::vector<ComponentPlan>& components() const { return m_components; }

private:
    friend class TemplateCompiler;

    void load(const Data& source, Assets& assets) override;
    std::unique_ptr<Component> peek(const ClassInfo& type) const;

    std::vector<ObjectPlan> m_objects;
    std::vector<ComponentPlan> m_components;
};

/// Lets the game add a shorthand to scene files. When a scene has the key `name`, its value is taken out and `expand`
/// rewrites the rest of the document in terms of `base`, `objects` and `set`. Call it from a static initialiser.
using SceneShorthand = void (*)(const Data& value, Data& document, Assets& assets);
bool registerSceneShorthand(std::string name, SceneShorthand expand);

}
