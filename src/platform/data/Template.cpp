/*
 * Compiles outlines into the flat plans of a `Template`, from which copies are made.
 * `TemplateCompiler` first lays out the objects and components in order, then parses the fields,
 * turning each reference into one index that counts the objects first and the components after
 * them. Components written in place are appended during this second pass. Each component is then
 * checked on a lone copy, made without an object or instances. Scenes take the same path once
 * their shorthands have been expanded into ordinary keys.
 */
#include "platform/data/Template.h"

#include "platform/data/Outline.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

namespace tv {

static std::map<std::string, SceneShorthand>& sceneShorthands()
{
    // Built on first use, so shorthands can be registered from static initialisers of other source
    // files in any order.
    static std::map<std::string, SceneShorthand> shorthands;
    return shorthands;
}

bool registerSceneShorthand(std::string name, SceneShorthand expand)
{
    // The first shorthand under a name stays; a second one is ignored and yields false.
    return sceneShorthands().emplace(std::move(name), expand).second;
}

static std::unique_ptr<Component> makeLoneCopy(const Template::ComponentPlan& plan)
{
    std::unique_ptr<Component> component = plan.type->create();
    // Fillers expect the address of the `Referent` part, so the cast must come before the pointer
    // becomes a `void*`. With no instances, handles are filled with null.
    plan.fill(static_cast<Referent*>(component.get()), {});
    return component;
}

/// Flattens an outline into a template's plans and binds its references.
///
/// A reference is "." or "..", the name of an object, the label or the class of a component, each optionally behind
/// the names of its parents ("Panel/Title"), or a new component written in place. The nearest match wins: first inside
/// the object that refers, then inside its parent, and so on outward; within one of these, the shallowest.
class TemplateCompiler final : public ReadContext {
public:
    TemplateCompiler(Template& result, Assets& assets)
        : m_objects(result.m_objects)
        , m_components(result.m_components)
        , m_assets(assets)
    {
    }

    void compile(std::span<const Outline> roots)
    {
        // All objects must be laid out before any field is read: a reference may name something
        // further on, and the index of a component depends on the final number of objects.
        for (const Outline& root : roots)
            flatten(root, std::nullopt);
        // The count is fixed beforehand because reading may append components written in place.
        // Those have no entry in `m_pieces` and have already been read by `addInPlace`.
        for (size_t i = 0, count = m_components.size(); i < count; ++i) {
            m_current = m_components[i].object;
            readFields(i, m_pieces[i]->fields);
        }
    }

    Assets& assets() override { return m_assets; }

    size_t resolve(const Data& reference, const ClassInfo& wanted) override
    {
        if (reference.isMap())
            return addInPlace(reference, wanted);

        std::vector<Match> matches = findByName(reference.asText(), wanted);
        // Classes are tried only if no name or label fits, so a distant name beats a nearby
        // component of that class.
        if (matches.empty())
            matches = findByClass(reference.asText(), wanted);
        if (matches.empty())
            reference.fail(fmt::format("'{}' does not name any {}", reference.asText(), wanted.name));

        // Steps outward are compared first, depth second. If Panel refers to "Title", its own
        // grandchild at (0, 3) beats a sibling of Panel at (1, 1), although the sibling lies less
        // deep.
        const auto remoteness
            = [&](const Match& match) { return std::pair(stepsOutTo(match.object), m_places[match.object].depth); };
        std::ranges::sort(matches, {}, remoteness);
        // After sorting, a tie can only matter between the first two. Two unlabelled components of
        // one class on the same object always tie.
        if (matches.size() > 1 && remoteness(matches[0]) == remoteness(matches[1])) {
            reference.fail(fmt::format("'{}' could mean more than one {}; use a label or put a parent's name before it",
                reference.asText(), wanted.name));
        }
        return matches.front().instance;
    }

private:
    // Runs parallel to `m_objects`, with the same indexes.
    struct Place {
        size_t depth = 0;
        /// One past its last descendant.
        size_t end = 0;
        // Indexes into `m_components`. Components written in place are not entered, so no
        // reference can find them.
        std::vector<size_t> components;
    };

    // `object` is where the match sits and serves to rank it; `instance` is the index that
    // `resolve` returns.
    struct Match {
        size_t object = 0;
        size_t instance = 0;
    };

    // Parents come before their children and a subtree is contiguous, which lets `stepsOutTo` test
    // for descendants with a range.
    void flatten(const Outline& outline, std::optional<size_t> parent)
    {
        const size_t index = m_objects.size();
        const Data& properties = outline.properties;
        const Data* layer = properties.find("layer");
        m_objects.push_back({
            .name = outline.name,
            .tag = readOr<std::string>(properties, "tag", m_assets, ""),
            .parent = parent,
            .position = readOr(properties, "position", m_assets, c_zero),
            .rotation = readOr(properties, "rotation", m_assets, c_unrotated),
            .scale = readOr(properties, "scale", m_assets, c_one),
            .layer = layer ? m_assets.layerNamed(*layer) : 0,
            .active = properties.flagOr("active", true),
        });
        // `end` stays 0 until the whole subtree has been laid out.
        m_places.push_back({parent ? m_places[*parent].depth + 1 : 0, 0, {}});
        m_objectsByName.emplace(outline.name, index);

        for (const Outline::Piece& piece : outline.components) {
            if (!piece.label.empty())
                m_componentsByLabel.emplace(piece.label, m_components.size());
            m_places[index].components.push_back(m_components.size());
            m_components.push_back({piece.type, index, {}});
            m_pieces.push_back(&piece);
        }
        for (const Outline& child : outline.children)
            flatten(child, index);
        // Every descendant has been appended by now. For an object without children this is its
        // index plus one.
        m_places[index].end = m_objects.size();
    }

    void readFields(size_t component, const Data& fields)
    {
        const ClassInfo* type = m_components[component].type;
        // Reading can append to `m_components` and move its elements, so the entry is looked up by
        // index again afterwards instead of being held by reference.
        Filler fill = type->read(fields, *this);
        m_components[component].fill = std::move(fill);

        // Runs the check of the class and those of its bases, each on a fresh copy. The filler
        // must be stored before this, since the copy is filled with it.
        for (; type; type = type->base()) {
            if (!type->check)
                continue;
            const std::unique_ptr<Component> copy = makeLoneCopy(m_components[component]);
            if (const std::string fault = type->check(static_cast<Referent*>(copy.get()), m_assets); !fault.empty())
                fields.fail(fmt::format("{}: {}", type->name, fault));
        }
    }

    size_t addInPlace(const Data& reference, const ClassInfo& wanted)
    {
        // The map must have exactly one entry, whose whole key is the class; a label is not split
        // off here.
        const ClassInfo* type = reference.entries().size() == 1 ? findClass(reference.entries()[0].key()) : nullptr;
        if (!type || !type->create || !type->isA(wanted))
            reference.fail(fmt::format("expected a name, or one {} as {{Class: {{fields}}}}", wanted.name));
        const size_t index = m_components.size();
        // Added before its fields are read, so a component nested inside it gets a higher index.
        // It belongs to the object whose fields are being read, and its own references start from
        // there.
        m_components.push_back({type, m_current, {}});
        readFields(index, reference.entries()[0]);
        // With 4 objects, component 2 is instance 6.
        return m_objects.size() + index;
    }

    /// Whether the object's own path ends in `path`; an empty one fits all.
    bool liesAt(std::optional<size_t> object, std::string_view path) const
    {
        if (path.empty())
            return true;
        // Compares from the last name upward: for "Panel/Title" the object must be called Title
        // and its parent Panel. Running out of parents before the path is used up is a mismatch.
        const auto [parents, name] = splitLast(path);
        return object && m_objects[*object].name == name && liesAt(m_objects[*object].parent, parents);
    }

    static std::pair<std::string_view, std::string_view> splitLast(std::string_view path)
    {
        const size_t slash = path.rfind('/');
        // Without a slash, `npos + 1` wraps to 0, so the whole path becomes the name and the
        // parents are empty.
        return {path.substr(0, slash == path.npos ? 0 : slash), path.substr(slash + 1)};
    }

    void matchObject(size_t object, const ClassInfo& wanted, std::vector<Match>& matches) const
    {
        // A wish for `Object` itself gives the object; any other class is sought among its
        // components.
        if (&wanted == &classOf(typeid(Object))) {
            matches.push_back({object, object});
            return;
        }
        for (const size_t component : m_places[object].components)
            matchComponent(component, wanted, matches);
    }

    void matchComponent(size_t component, const ClassInfo& wanted, std::vector<Match>& matches) const
    {
        if (m_components[component].type->isA(wanted))
            matches.push_back({m_components[component].object, m_objects.size() + component});
    }

    std::vector<Match> findByName(std::string_view path, const ClassInfo& wanted) const
    {
        std::vector<Match> matches;
        if (path == "." || path == "..") {
            // The root has no parent, so ".." finds nothing there.
            if (const std::optional<size_t> object = path == "." ? m_current : m_objects[m_current].parent)
                matchObject(*object, wanted, matches);
            return matches;
        }
        const auto [parents, name] = splitLast(path);
        // The map only narrows the search by the last name; `liesAt` then tests the full path.
        for (auto [it, end] = m_objectsByName.equal_range(name); it != end; ++it) {
            if (liesAt(it->second, path))
                matchObject(it->second, wanted, matches);
        }
        for (auto [it, end] = m_componentsByLabel.equal_range(name); it != end; ++it) {
            // The names before a label are the path of the object that carries it, so "Panel/lamp"
            // fits the label lamp on Panel.
            if (liesAt(m_components[it->second].object, parents))
                matchComponent(it->second, wanted, matches);
        }
        return matches;
    }

    std::vector<Match> findByClass(std::string_view path, const ClassInfo& wanted) const
    {
        std::vector<Match> matches;
        const auto [parents, name] = splitLast(path);
        const ClassInfo* type = findClass(name);
        for (size_t i = 0; type && i < m_pieces.size(); ++i) {
            // The name of a base class also finds components of derived classes, but they must
            // still fit the wanted class.
            if (m_components[i].type->isA(*type) && liesAt(m_components[i].object, parents))
                matchComponent(i, wanted, matches);
        }
        return matches;
    }

    /// How many parents up from the referring object the target first lies inside.
    size_t stepsOutTo(size_t target) const
    {
        size_t steps = 0;
        // If no ancestor contains the target, as between two roots of a scene, the result is one
        // more than the largest step count inside the own tree, so such targets rank last.
        for (std::optional<size_t> scope = m_current; scope; scope = m_objects[*scope].parent, ++steps) {
            if (target >= *scope && target < m_places[*scope].end)
                break;
        }
        return steps;
    }

    std::vector<Template::ObjectPlan>& m_objects;
    std::vector<Template::ComponentPlan>& m_components;
    Assets& m_assets;
    std::vector<Place> m_places;
    /// The source of each component, except for those written in place, which come last.
    std::vector<const Outline::Piece*> m_pieces;
    // The keys of both maps are views of strings in the outline, which must outlive the compiler,
    // as it must for `m_pieces`.
    std::unordered_multimap<std::string_view, size_t> m_objectsByName;
    std::unordered_multimap<std::string_view, size_t> m_componentsByLabel;
    // The object whose component is being read; relative references and `stepsOutTo` start from
    // it.
    size_t m_current = 0;
};

void Template::load(const Data& source, Assets& assets)
{
    const Outline outline = Outline::ofTemplate(Data::text(name()).locateAt(source), assets);
    TemplateCompiler(*this, assets).compile({&outline, 1});
}

std::shared_ptr<const Template> Template::fromScene(const Data& document, Assets& assets)
{
    std::vector<std::string_view> keys = {"base", "objects", "set"};
    for (const auto& [name, expand] : sceneShorthands())
        keys.push_back(name);
    std::ranges::sort(keys);
    document.allowOnly(keys);

    Data expanded = document;
    for (const Data& entry : document.entries()) {
        // The loop walks `document` while the edits go to `expanded`. The shorthand's own key is
        // removed first, then its function puts ordinary content in its place.
        if (const auto shorthand = sceneShorthands().find(entry.key()); shorthand != sceneShorthands().end()) {
            expanded.erase(entry.key());
            shorthand->second(entry, expanded, assets);
            expanded.locateAt(entry);
        }
    }
    const auto scene = std::make_shared<Template>();
    // The temporary outline lives until the end of this statement, and so does the compiler that
    // points into it.
    TemplateCompiler(*scene, assets).compile(Outline::ofScene(expanded, assets).children);
    // A file cut to nothing by a crash or a full disk, or a level just begun, would open on a blank screen with
    // no way out.
    if (scene->m_objects.empty())
        document.fail("the scene is empty");
    return scene;
}

std::unique_ptr<Component> Template::peek(const ClassInfo& type) const
{
    // Takes the first fit in plan order, derived classes included; components written in place
    // come last.
    const auto found
        = std::ranges::find_if(m_components, [&](const ComponentPlan& plan) { return plan.type->isA(type); });
    return found == m_components.end() ? nullptr : makeLoneCopy(*found);
}

}
