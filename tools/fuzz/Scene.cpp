// A scene file is refused with a `DataError`, or it runs. It may log errors: a scene can lack what its components need.
#include "fuzz/Fuzz.h"
#include "platform/data/Template.h"
#include "platform/math/Random.h"

using namespace tv;

extern "C" size_t LLVMFuzzerMutate(char* bytes, size_t size, size_t maxSize);

namespace {

/// Most changes to single bytes end in the parser. These keep the scene well-formed, and so reach the components.
class SceneMutator {
public:
    explicit SceneMutator(unsigned seed)
        : m_dice(seed)
    {
    }

    void mutate(Data& scene)
    {
        if (m_dice.index(3) == 0) {
            const Data name = Data::text(pick(sharedAssets().names(Template::c_folder)));
            Data& object = scene.edit("objects").append(Data::map({{"use", name}, {pick(c_properties), oddNumber()}}));
            changeComponent(object, sharedAssets().get<Template>(name));
        } else {
            changeComponent(scene, *Template::fromScene(scene, sharedAssets()));
        }
    }

private:
    static constexpr std::array c_properties = {"position", "rotation", "scale"};
    static constexpr std::array c_numbers
        = {"0", "1", "-1", "2", "13", "-100", "0.5", "1e-30", "1000000", "-1000000", "1e30", "2147483647"};

    template<class List> typename List::value_type pick(const List& list) { return list[m_dice.index(list.size())]; }

    Data oddNumber() { return Data::word(pick(c_numbers)); }

    void changeComponent(Data& document, const Template& compiled)
    {
        // Each class has the same chance, however many pictures and meshes there are.
        std::map<std::string, const Template::ComponentPlan*> byClass;
        for (const Template::ComponentPlan& plan : compiled.components()) {
            if (!byClass.contains(plan.type->name) || m_dice.index(2) == 0)
                byClass[plan.type->name] = &plan;
        }
        if (byClass.empty())
            return;
        const auto& [name, plan] = *std::next(byClass.begin(), m_dice.index(byClass.size()));
        const Template::ObjectPlan& owner = compiled.objects()[plan->object];
        document.edit("set").set(owner.parent ? owner.name + '/' + name : name, oddFields(*plan->type));
    }

    Data oddFields(const ClassInfo& type)
    {
        const std::unique_ptr<Component> sample = type.create();
        Data fields = Data::map();
        for (const ClassInfo* owner = &type; owner; owner = owner->base()) {
            for (const FieldInfo& field : owner->fields) {
                if (field.read && m_dice.index(owner->fields.size() + 1) < 2)
                    fields.set(
                        field.name, oddValueLike(field.write(field.access(static_cast<Referent*>(sample.get())))));
            }
        }
        return fields;
    }

    Data oddValueLike(const Data& usual)
    {
        if (usual.isNull())
            return m_dice.index(2) == 0 ? Data() : Data::text(".");
        if (!usual.isScalar())
            return usual.isList() && !usual.items().empty() ? oddNumber() : usual;
        if (usual.asText() == "true" || usual.asText() == "false")
            return Data::flag(!usual.asFlag());
        return usual.toJson().starts_with('"') ? usual : oddNumber();
    }

    Random m_dice;
};

}

extern "C" size_t LLVMFuzzerCustomMutator(char* bytes, size_t size, size_t maxSize, unsigned seed)
{
    if (seed % 3 == 0)
        return LLVMFuzzerMutate(bytes, size, maxSize);
    try {
        Data scene = Data::fromYaml({bytes, size}, "input");
        SceneMutator(seed).mutate(scene);
        return scene.toJson().copy(bytes, maxSize);
    } catch (const DataError&) {
        return LLVMFuzzerMutate(bytes, size, maxSize);
    }
}

/// With a fault in the shipped templates every input would be refused, and the run would prove nothing.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const std::string& name : sharedAssets().sceneNames())
        sharedAssets().scene(name);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    sharedAssets().defineScene("Fuzzed", {bytes, size});
    try {
        Session({.scene = "Fuzzed"}).frames(c_fuzzedFrames);
    } catch (const DataError& error) {
        if (std::string_view(error.what()).find(".yaml:") == std::string_view::npos)
            throw; // It does not say where the fault is.
    }
    return 0;
}
