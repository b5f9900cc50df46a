#pragma once

#include "platform/data/Call.h"
#include "platform/data/Values.h"
#include "platform/scene/Object.h"

// A class says once, in `static void describe(Description<T>&)`, what its fields and wireable operations are called.
// Loading, validation and inspection all work from that. Plain records describe themselves in the same way.
namespace tv {

struct ClassInfo;

/// The objects and components of one copy of a template. Empty while a lone component is checked.
using Instances = std::span<Referent* const>;
/// Writes a value that was parsed once into each new copy, binding its references.
using Filler = std::function<void(void* value, Instances)>;

/// What reading a field needs from the template that is being compiled.
class ReadContext {
public:
    virtual Assets& assets() = 0;
    /// The index among the `Instances` of what the reference names.
    virtual size_t resolve(const Data& reference, const ClassInfo& wanted) = 0;

protected:
    ~ReadContext() = default;
};

struct FieldInfo {
    std::string name;
    std::function<void*(void* owner)> access;
    /// Null for run-time state, which data cannot set.
    Filler (*read)(const Data&, ReadContext&) = nullptr;
    Data (*write)(const void* value) = nullptr;
    bool required = false;
};

struct OperationInfo {
    std::string name;
    /// Null when it takes no argument.
    Filler (*readArgument)(const Data&, ReadContext&) = nullptr;
    std::function<std::function<void(Referent&)>(const Filler& argument, Instances)> bind;
};

/// A described class or record. For objects and components every `void*` here is a `Referent*`.
struct ClassInfo {
    std::string name;
    const std::type_info* baseType = nullptr;
    /// Null for abstract classes.
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::function<std::string(const void*, Assets&)> check;

    const ClassInfo* base() const;
    bool isA(const ClassInfo& other) const;
    const FieldInfo* findField(std::string_view field) const;
    const OperationInfo* findOperation(std::string_view operation) const;
    /// Parses a map of fields, those of the base classes included.
    Filler read(const Data& values, ReadContext& context) const;
    Data write(const void* owner) const;
};

const ClassInfo* findClass(std::string_view name);
const ClassInfo* findClass(const std::type_info& type);
/// Throws for a class that lacks its `TV_COMPONENT`.
const ClassInfo& classOf(const std::type_info& type);
inline const ClassInfo& classOf(const Referent& instance) { return classOf(typeid(instance)); }

/// Turns a field's type into and from data: plain values, handles, lists, records and calls.
template<class T> struct Codec {
    static Filler read(const Data& data, ReadContext& context)
    {
        return [value = tv::read<T>(data, context.assets())](void* out, Instances) { *static_cast<T*>(out) = value; };
    }
    static Data write(const void* value) { return writeValue(*static_cast<const T*>(value)); }
};

template<class T> class Description {
public:
    explicit Description(ClassInfo& info)
        : m_info(info)
    {
    }

    /// Data may set it.
    template<class V, class Owner> void field(const char* name, V Owner::*member)
    {
        m_info.fields.push_back({name, accessor(member), &Codec<V>::read, &Codec<V>::write});
    }

    /// Data must set it.
    template<class V, class Owner> void required(const char* name, V Owner::*member)
    {
        field(name, member);
        m_info.fields.back().required = true;
    }

    /// Run-time state: it can be inspected, but data cannot set it.
    template<class V, class Owner> void state(const char* name, V Owner::*member)
    {
        m_info.fields.push_back({name, accessor(member), nullptr, &Codec<V>::write});
    }

    template<class Result, class Owner> void operation(const char* name, Result (Owner::*method)())
    {
        m_info.operations.push_back({name, nullptr, [method](const Filler&, Instances) {
                                         return [method](Referent& target) { (static_cast<T&>(target).*method)(); };
                                     }});
    }

    template<class Result, class Owner, class Arg> void operation(const char* name, Result (Owner::*method)(Arg))
    {
        using Value = std::remove_cvref_t<Arg>;
        const auto bind = [method](const Filler& fill, Instances instances) {
            Value argument {};
            fill(&argument, instances);
            return [method, argument](Referent& target) { (static_cast<T&>(target).*method)(argument); };
        };
        m_info.operations.push_back({name, &Codec<Value>::read, bind});
    }

    /// A rule for the component's values, tested when its file loads: `method` returns what is wrong, or nothing.
    /// It runs on a lone copy that has no object and whose handles are empty.
    void check(std::string (T::*method)(Assets&) const)
    {
        m_info.check
            = [method](const void* owner, Assets& from) { return (ownerOf(const_cast<void*>(owner)).*method)(from); };
    }

private:
    static T& ownerOf(void* owner)
    {
        if constexpr (std::is_base_of_v<Referent, T>)
            return static_cast<T&>(*static_cast<Referent*>(owner));
        else
            return *static_cast<T*>(owner);
    }

    template<class V, class Owner> static std::function<void*(void*)> accessor(V Owner::*member)
    {
        return [member = static_cast<V T::*>(member)](void* owner) -> void* { return &(ownerOf(owner).*member); };
    }

    ClassInfo& m_info;
};

/// False for a class that only inherits its base's `describe`.
template<class T>
concept Described = requires(Description<T>& d)
{
    T::describe(d);
};

template<Described T> struct Codec<T> {
    static const ClassInfo& info()
    {
        static const ClassInfo described = [] {
            ClassInfo record;
            record.name = "this record";
            Description<T> description(record);
            T::describe(description);
            return record;
        }();
        return described;
    }
    static Filler read(const Data& data, ReadContext& context) { return info().read(data, context); }
    static Data write(const void* value) { return info().write(value); }
};

namespace detail {
    Data writeReference(const Referent* target);
    bool addClass(const std::type_info& type, ClassInfo info);

    template<class T, class Base> bool registerClass(const char* name)
    {
        ClassInfo info;
        info.name = name;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            info.baseType = &typeid(Base);
            if constexpr (std::is_default_constructible_v<T>)
                info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (Described<T>) {
            Description<T> description(info);
            T::describe(description);
        }
        return addClass(typeid(T), std::move(info));
    }
}

template<class T> struct Codec<Handle<T>> {
    static Filler read(const Data& data, ReadContext& context)
    {
        if (data.isNull())
            return [](void* out, Instances) { *static_cast<Handle<T>*>(out) = nullptr; };
        return [index = context.resolve(data, classOf(typeid(T)))](void* out, Instances instances) {
            *static_cast<Handle<T>*>(out) = instances.empty() ? nullptr : static_cast<T*>(instances[index]);
        };
    }
    static Data write(const void* value) { return detail::writeReference(static_cast<const Handle<T>*>(value)->get()); }
};

template<class T> struct Codec<std::vector<T>> {
    static Filler read(const Data& data, ReadContext& context)
    {
        std::vector<Filler> items;
        for (const Data& item : data.items())
            items.push_back(Codec<T>::read(item, context));
        return [items = std::move(items)](void* out, Instances instances) {
            auto& list = *static_cast<std::vector<T>*>(out) = std::vector<T>(items.size());
            for (size_t i = 0; i < items.size(); ++i)
                items[i](&list[i], instances);
        };
    }
    static Data write(const void* value)
    {
        Data list = Data::list();
        for (const T& item : *static_cast<const std::vector<T>*>(value))
            list.append(Codec<T>::write(&item));
        return list;
    }
};

template<class T> struct Codec<std::optional<T>> {
    static Filler read(const Data& data, ReadContext& context)
    {
        return [fill = Codec<T>::read(data, context)](void* out, Instances instances) {
            fill(&static_cast<std::optional<T>*>(out)->emplace(), instances);
        };
    }
    static Data write(const void* value)
    {
        const auto& optional = *static_cast<const std::optional<T>*>(value);
        return optional ? Codec<T>::write(&*optional) : Data();
    }
};

template<> struct Codec<Call> {
    static Filler read(const Data& data, ReadContext& context);
    static Data write(const void* value) { return Data::text(static_cast<const Call*>(value)->name); }
};

}

/// Makes a component class known to the data files. It goes in the class's source file, abstract classes included.
#define TV_COMPONENT(Class, Base)                                                                                      \
    [[maybe_unused]] static const bool s_registered##Class = ::tv::detail::registerClass<Class, Base>(#Class)
