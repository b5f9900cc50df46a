/*
 * Keeps the table of described classes and turns data into class values and back. Classes enter
 * through `addClass`, keyed by C++ type and by name, and the `findClass` and `classOf` functions
 * look them up from then on. Reading has two stages: `ClassInfo::read` parses and validates once,
 * resolving references to indexes through the `ReadContext`, and returns a `Filler` that later
 * writes the parsed values into each new copy. Fillers keep pointers into the class descriptions,
 * so those must stay in place once added.
 */
#include "platform/data/Description.h"

#include <fmt/format.h>

#include <typeindex>
#include <unordered_map>

namespace tv {

namespace {
    // `byName` holds views of the names and pointers to the entries stored in `byType`. An
    // unordered_map never moves its elements when it grows, so these stay valid as long as no
    // entry is erased or renamed.
    struct Registry {
        std::unordered_map<std::type_index, ClassInfo> byType;
        std::unordered_map<std::string_view, const ClassInfo*> byName;
    };

    Registry& registry()
    {
        // Built on first use, because `TV_COMPONENT` registers from static initialisers, whose
        // order across source files is not fixed.
        static Registry classes;
        return classes;
    }

    template<class Member>
    const Member* findInherited(const ClassInfo* type, std::vector<Member> ClassInfo::*list, std::string_view name)
    {
        // Starts at the class itself and walks towards the root, so a derived member hides one of
        // the same name in a base.
        for (; type; type = type->base()) {
            const auto found = std::ranges::find(type->*list, name, &Member::name);
            if (found != (type->*list).end())
                return &*found;
        }
        return nullptr;
    }

    std::vector<const FieldInfo*> allFields(const ClassInfo& type)
    {
        // Fields of the base classes come first, in their order of declaration.
        std::vector<const FieldInfo*> fields = type.base() ? allFields(*type.base()) : std::vector<const FieldInfo*>();
        for (const FieldInfo& field : type.fields)
            fields.push_back(&field);
        return fields;
    }

    [[noreturn]] void failUnknownField(const ClassInfo& type, const Data& value)
    {
        std::vector<std::string_view> known;
        for (const FieldInfo* field : allFields(type)) {
            // Run-time state has no `read`, so it is not offered as a choice.
            if (field->read)
                known.push_back(field->name);
        }
        value.fail(
            fmt::format("{} has no field '{}'; expected one of: {}", type.name, value.key(), fmt::join(known, ", ")));
    }
}

bool detail::addClass(const std::type_info& type, ClassInfo info)
{
    // The name must be taken from the stored entry, since `info` has been moved from and `byName`
    // keeps only a view. A type or name that is already present keeps its first entry, and the
    // result is false.
    const ClassInfo& added = registry().byType.emplace(type, std::move(info)).first->second;
    return registry().byName.emplace(added.name, &added).second;
}

const ClassInfo* findClass(std::string_view name)
{
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : found->second;
}

const ClassInfo* findClass(const std::type_info& type)
{
    const auto found = registry().byType.find(type);
    return found == registry().byType.end() ? nullptr : &found->second;
}

const ClassInfo& classOf(const std::type_info& type)
{
    const ClassInfo* found = findClass(type);
    if (!found)
        throw std::logic_error(fmt::format("{} lacks its TV_COMPONENT", type.name()));
    return *found;
}

const ClassInfo* ClassInfo::base() const { return baseType ? &classOf(*baseType) : nullptr; }

// Comparing addresses is enough because each registered type has a single `ClassInfo`.
bool ClassInfo::isA(const ClassInfo& other) const { return this == &other || (baseType && base()->isA(other)); }

const FieldInfo* ClassInfo::findField(std::string_view field) const
{
    return findInherited(this, &ClassInfo::fields, field);
}

const OperationInfo* ClassInfo::findOperation(std::string_view operation) const
{
    return findInherited(this, &ClassInfo::operations, operation);
}

Filler ClassInfo::read(const Data& values, ReadContext& context) const
{
    std::vector<std::pair<const FieldInfo*, Filler>> fillers;
    for (const Data& value : values.entries()) {
        const FieldInfo* field = findField(value.key());
        if (!field || !field->read)
            failUnknownField(*this, value);
        fillers.emplace_back(field, field->read(value, context));
    }
    for (const FieldInfo* field : allFields(*this)) {
        // A required field that is present but null counts as missing.
        const Data* value = field->required ? values.find(field->name) : nullptr;
        if (field->required && (!value || value->isNull()))
            values.fail(fmt::format("{} needs its field '{}'", name, field->name));
    }
    // The owner is only known here, so `access` finds the member anew for each copy. Fields are
    // filled in the order of the data, not of their declaration.
    return [fillers = std::move(fillers)](void* owner, Instances instances) {
        for (const auto& [field, fill] : fillers)
            fill(field->access(owner), instances);
    };
}

Data ClassInfo::write(const void* owner) const
{
    Data values = Data::map();
    for (const FieldInfo* field : allFields(*this))
        values.set(field->name, field->write(field->access(const_cast<void*>(owner))));
    return values;
}

Data detail::writeReference(const Referent* target)
{
    // A component is written as the path of its object, so the text does not tell which of the
    // object's components was meant.
    if (const auto* component = dynamic_cast<const Component*>(target))
        target = &component->object();
    return target ? Data::text(static_cast<const Object*>(target)->path()) : Data();
}

Filler Codec<Call>::read(const Data& data, ReadContext& context)
{
    // "Door.open(fast) on Hall/Door" is taken apart from the end: the mark at 15 gives the target
    // "Hall/Door", the bracket at 9 gives the argument "fast", and "Door.open" remains.
    constexpr std::string_view targetMark = " on ";
    std::string text = data.asText();
    std::optional<Data> target;
    // Text that ends in a bracket has no target, so an " on " inside an argument, as in
    // "Sign.show(now on air)", stays part of it.
    if (const size_t mark = text.rfind(targetMark); mark != text.npos && !text.ends_with(')')) {
        target = Data::word(text.substr(mark + targetMark.size())).locateAt(data);
        text.resize(mark);
    }
    std::optional<Data> argument;
    if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        argument = Data::word(text.substr(open + 1, text.size() - open - 2)).locateAt(data);
        text.resize(open);
    }

    const size_t dot = text.find('.');
    const ClassInfo* type = findClass(text.substr(0, dot));
    const OperationInfo* operation = type && dot != text.npos ? type->findOperation(text.substr(dot + 1)) : nullptr;
    if (!operation)
        data.fail(fmt::format("expected Class.operation, and '{}' is none", text));
    // Empty brackets still count as an argument, so an operation without one must be written
    // without brackets.
    if (argument.has_value() != (operation->readArgument != nullptr))
        data.fail(fmt::format("{} takes {} argument", text, argument ? "no" : "one"));

    // Without a target the class name itself serves as the reference, and `resolve` picks the
    // match.
    const size_t index = context.resolve(target ? *target : Data::word(type->name).locateAt(data), *type);
    const Filler fillArgument = argument ? operation->readArgument(*argument, context) : Filler();
    return [text, operation, index, fillArgument](void* out, Instances instances) {
        *static_cast<Call*>(out)
            = {text, instances.empty() ? nullptr : instances[index], operation->bind(fillArgument, instances)};
    };
}

}
