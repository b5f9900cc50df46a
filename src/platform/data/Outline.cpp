/*
 * Expands templates and scenes from data into a tree of `Outline` objects, without parsing any
 * component field. `Expander` starts each object from the template it uses, or from a bare object,
 * then lays the object's own entries over it and applies its `set` changes last. Templates and
 * children recurse through the same `Expander`, which therefore sees cycles, nesting and the
 * number of expansions across the whole tree. Changes find their targets by the end of a path, the
 * shallowest match winning.
 */
#include "platform/data/Outline.h"

#include <fmt/core.h>

namespace tv {

namespace {
    constexpr size_t c_maxObjects = 20000;
    constexpr std::string_view c_labelMark = " as ";
    constexpr std::array c_properties = {"position", "rotation", "scale", "layer", "tag", "active"};

    /// What a key under `set` names: an object, or one component of it.
    struct Target {
        // Both pointers lead into the outline's vectors, so a target holds only until components
        // or children are added. `object` is set even when the target is a component.
        Outline* object = nullptr;
        Outline::Piece* component = nullptr;
        int depth = 0;
    };

    bool endsWithPath(const std::string& path, const std::string& tail)
    {
        // Only whole names match: "Title" fits "/Panel/Title", where the character before it is a
        // slash, but not "/Panel/SubTitle". The strict size comparison keeps that index from
        // running below zero.
        return path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/';
    }

    void findTargets(
        Outline& object, const std::string& path, int depth, const std::string& key, std::vector<Target>& found)
    {
        // A component can be named by label or by its exact class; the name of a base class does
        // not match here. It has the depth of its object.
        for (Outline::Piece& piece : object.components) {
            if (endsWithPath(path + '/' + piece.label, key) || endsWithPath(path + '/' + piece.type->name, key))
                found.push_back({&object, &piece, depth});
        }
        for (Outline& child : object.children) {
            const std::string childPath = path + '/' + child.name;
            if (endsWithPath(childPath, key))
                found.push_back({&child, nullptr, depth + 1});
            findTargets(child, childPath, depth + 1, key, found);
        }
    }

    Target findTarget(Outline& root, const Data& change)
    {
        std::vector<Target> found;
        // The path starts empty, so a key can reach the root's components but never contains the
        // root's own name.
        findTargets(root, "", 0, change.key(), found);
        // An object is often named after the class it carries; the key then means the component.
        if (std::ranges::any_of(found, [](const Target& target) { return target.component != nullptr; }))
            std::erase_if(found, [](const Target& target) { return !target.component; });
        if (found.empty())
            change.fail(fmt::format("there is no object, label or class '{}' here to set", change.key()));
        // Only a tie at the smallest depth is ambiguous: depths 1, 3 and 3 give the one at 1,
        // while 1 and 1 fail.
        std::ranges::stable_sort(found, {}, &Target::depth);
        if (found.size() > 1 && found[0].depth == found[1].depth)
            change.fail(fmt::format("'{}' could mean several things; put a parent's name before it", change.key()));
        return found.front();
    }

    void mergeFields(Outline::Piece& piece, const Data& fields)
    {
        // A fault of the component as a whole is reported at the last change to it.
        Data merged = Data::map();
        merged.locateAt(fields);
        for (const Data& field : piece.fields.entries())
            merged.set(field.key(), field);
        // The newer fields go in last and so replace those of the same name. A replaced value is
        // exchanged whole; nested maps and lists are not merged.
        for (const Data& field : fields.entries())
            merged.set(field.key(), field);
        piece.fields = std::move(merged);
    }

    // One instance must serve a whole template or scene, since its limits and the check for cycles
    // depend on the state it carries through the recursion.
    class Expander {
    public:
        explicit Expander(Assets& assets)
            : m_assets(assets)
        {
        }

        Outline expandTemplate(const Data& name)
        {
            // `m_including` holds just the templates now being expanded, so using one template
            // many times side by side is fine, while reaching it again from within itself fails.
            if (std::ranges::find(m_including, name.asText()) != m_including.end())
                name.fail(fmt::format("the template '{}' includes itself", name.asText()));
            if (m_including.size() >= c_maxNesting)
                name.fail(fmt::format("templates are used inside one another more than {} deep", c_maxNesting));
            m_including.push_back(name.asText());
            const Data& definition = m_assets.definition("templates", name);
            Outline outline = expandObject(definition);
            // A template without a name of its own is called after itself, even if the template it
            // builds on brought a name along.
            if (!definition.find("name"))
                outline.name = name.asText();
            m_including.pop_back();
            return outline;
        }

        Outline expandObject(const Data& data)
        {
            // This counts expansions rather than finished objects: an object that uses a template
            // counts once for itself and once for the template's definition.
            if (++m_objects > c_maxObjects)
                data.fail("too many objects");
            const Data* base = data.find("use");
            Outline outline = base ? expandTemplate(*base) : Outline {"Object", {}, {}, {}};
            apply(outline, data, "use");
            return outline;
        }

        void addChildren(Outline& object, const Data& list)
        {
            if (m_childDepth >= c_maxNesting)
                list.fail(fmt::format("objects are nested more than {} deep", c_maxNesting));
            ++m_childDepth;
            // Children are appended to those that came from the template; one of the same name is
            // added beside the old one, not merged with it.
            for (const Data& child : list.items())
                object.children.push_back(expandObject(child));
            --m_childDepth;
        }

        void applyChanges(Outline& object, const Data& changes)
        {
            for (const Data& change : changes.entries()) {
                // The target is searched anew for each change, because an earlier change may have
                // renamed objects or added children and components, which also invalidates
                // pointers.
                const Target target = findTarget(object, change);
                if (target.component)
                    mergeFields(*target.component, change);
                else
                    apply(*target.object, change);
            }
        }

    private:
        // `handledKey` is a key the caller has already dealt with. Changes under `set` pass none,
        // so a `use` there is looked up as a component class.
        void apply(Outline& object, const Data& data, std::string_view handledKey = {})
        {
            for (const Data& entry : data.entries()) {
                const std::string& key = entry.key();
                if (key == "name")
                    object.name = entry.asText();
                else if (key == "children")
                    addChildren(object, entry);
                else if (std::ranges::find(c_properties, key) != c_properties.end())
                    object.properties.set(key, entry);
                else if (key != "set" && key != handledKey)
                    applyComponent(object, entry);
            }
            // Left until last so that changes reach every child and component of this object,
            // wherever `set` stands in the map.
            if (const Data* changes = data.find("set"))
                applyChanges(object, *changes);
        }

        static void applyComponent(Outline& object, const Data& entry)
        {
            // "Light as lamp" has its mark at 5, which gives the class "Light" and the label
            // "lamp". Without a mark the whole key is the class and the label is empty.
            const size_t mark = entry.key().find(c_labelMark);
            const std::string label = mark == std::string::npos ? "" : entry.key().substr(mark + c_labelMark.size());
            const ClassInfo* type = findClass(entry.key().substr(0, mark));
            if (!type || !type->create)
                entry.fail(fmt::format("expected a component class or an object's key, found '{}'", entry.key()));

            // The same class with the same label changes the component already there. A second
            // component of one class therefore needs a different label.
            for (Outline::Piece& piece : object.components) {
                if (piece.type == type && piece.label == label)
                    return mergeFields(piece, entry);
            }
            object.components.push_back({type, label, entry});
        }

        Assets& m_assets;
        /// The templates being expanded, the outermost first.
        std::vector<std::string> m_including;
        // Counts nesting through `children` across template borders, apart from the nesting of
        // templates, which is the size of `m_including`.
        size_t m_childDepth = 0;
        size_t m_objects = 0;
    };
}

Outline Outline::ofTemplate(const Data& name, Assets& assets) { return Expander(assets).expandTemplate(name); }

Outline Outline::ofScene(const Data& document, Assets& assets)
{
    Expander expander(assets);
    Outline scene;
    if (const Data* base = document.find("base")) {
        scene = expander.expandTemplate(*base);
        if (!scene.components.empty())
            base->fail("a scene's base may only have children, not components of its own");
    }
    // The base comes first, then the scene's own objects, and the changes last, so that they can
    // reach both.
    if (const Data* objects = document.find("objects"))
        expander.addChildren(scene, *objects);
    if (const Data* changes = document.find("set"))
        expander.applyChanges(scene, *changes);
    return scene;
}

}
