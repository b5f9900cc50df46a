/*
 * Converts between parsed `Data` nodes and plain values. Readers of vectors, rects and list
 * colours go through `readNumbers`, which hands each item to `readNumber`, so one range check
 * covers them all. Colour names and alpha pairs resolve in steps, down to hex text or numbers. Bad
 * input is reported through `fail` on the node at fault, and the code after it counts on `fail`
 * not returning. The writers produce the full list form even where a shorthand was read.
 */
#include "platform/data/Values.h"

#include <fmt/format.h>

#include <charconv>

namespace tv {

/// Far beyond what any field needs, and small enough that sums and casts of such numbers cannot overflow.
constexpr int c_largestNumber = 1'000'000;

// The limit itself passes: 1000000 is accepted and 1000001 is refused.
static float readNumber(const Data& data)
{
    const float number = data.asFloat();
    if (std::abs(number) > c_largestNumber)
        data.fail(fmt::format("expected a number from -{0} to {0}, found '{1}'", c_largestNumber, data.asText()));
    return number;
}

// One plain number fills every place, so 2 read as a `Vec3` gives {2, 2, 2}. A list must have
// exactly `Count` items.
template<size_t Count> static std::array<float, Count> readNumbers(const Data& data)
{
    std::array<float, Count> numbers {};
    if (data.isScalar()) {
        numbers.fill(readNumber(data));
        return numbers;
    }
    if (data.items().size() != Count)
        data.fail(fmt::format("expected {} numbers", Count));
    // Writes one number per item without a bounds check, so the count has to be checked before
    // this.
    std::ranges::transform(data.items(), numbers.begin(), readNumber);
    return numbers;
}

static Data writeNumbers(std::initializer_list<float> numbers)
{
    Data list = Data::list();
    for (const float number : numbers)
        list.append(Data::number(number));
    return list;
}

void readValue(const Data& data, Assets&, bool& out) { out = data.asFlag(); }
void readValue(const Data& data, Assets&, int& out)
{
    out = data.asInt();
    // Called only for its range check; the result is dropped.
    readNumber(data);
}

void readValue(const Data& data, Assets&, float& out) { out = readNumber(data); }
void readValue(const Data& data, Assets&, std::string& out) { out = data.asText(); }

void readValue(const Data& data, Assets&, Vec2& out)
{
    const auto [x, y] = readNumbers<2>(data);
    out = {x, y};
}

void readValue(const Data& data, Assets&, Vec3& out)
{
    const auto [x, y, z] = readNumbers<3>(data);
    out = {x, y, z};
}

// Goes through `Vec3`, so a single number stands for all three angles, in degrees.
void readValue(const Data& data, Assets& assets, Quat& out) { out = rotationFromEuler(read<Vec3>(data, assets)); }

void readValue(const Data& data, Assets&, Rect& out)
{
    const auto [x, y, width, height] = readNumbers<4>(data);
    out = {x, y, width, height};
}

static Color readHexColor(const Data& data)
{
    const std::string& text = data.asText();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // `from_chars` stops at the first character that is not a hex digit, so comparing its end
    // pointer refuses text such as "#40a0fg". At most eight digits get this far, which fit into 32
    // bits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)
        || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        data.fail(fmt::format("expected a colour such as \"#40a0ff\", found '{}'", text));
    // Six digits get an opaque alpha appended, so both lengths share one layout: 0x40a0ff becomes
    // 0x40a0ffff, and red is then 0x40 / 255, about 0.25.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void readValue(const Data& data, Assets& assets, Color& out)
{
    if (!data.isList()) {
        // What the palette holds goes straight to `readHexColor`, so an entry must itself be
        // "#..." text, not another name or a list.
        out = readHexColor(data.asText().starts_with('#') ? data : assets.definition("colors", data));
    } else if (data.items().size() == 2) {
        // The first item may take any colour form, and its own alpha is replaced: ["#40a0ff80",
        // 0.5] ends with alpha 0.5.
        out = read<Color>(data.items()[0], assets).withAlpha(readNumber(data.items()[1]));
    } else if (data.items().size() == 3) {
        const auto [r, g, b] = readNumbers<3>(data);
        out = {r, g, b, 1};
    } else {
        // Lists of any other length land here too, and `readNumbers` refuses them unless they have
        // four items.
        const auto [r, g, b, a] = readNumbers<4>(data);
        out = {r, g, b, a};
    }
}

static std::vector<Curve::Key> readKeys(const Data& data)
{
    std::vector<Curve::Key> keys;
    for (const Data& item : data.items()) {
        const auto [time, value] = readNumbers<2>(item);
        // Equal times are refused as well, because the slope between two keys divides by the gap
        // in time.
        if (!keys.empty() && time <= keys.back().time)
            item.fail("expected the keys' times to rise");
        keys.push_back({time, value});
    }
    // `Curve::evaluate` reads the first and last key without checking that there are any.
    if (keys.empty())
        data.fail("expected at least one [time, value] key");
    return keys;
}

void readValue(const Data& data, Assets&, Curve& out)
{
    if (data.isMap()) {
        data.allowOnly({"straight"});
        out = Curve::straight(readKeys(data["straight"]));
    } else if (!data.isScalar()) {
        out = Curve::smooth(readKeys(data));
    } else if (data.asText() == "linear") {
        out = Curve();
    } else if (data.asText() == "easeIn") {
        // With these slopes the cubic becomes t * t, so halfway through it gives 0.25. The next
        // shape mirrors it and gives 0.75 there.
        out = Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    } else if (data.asText() == "easeOut") {
        out = Curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    } else if (data.asText() == "easeInOut") {
        out = Curve({{0, 0}, {1, 1}});
    } else {
        // The named shapes are tried first; other text has to read as a number.
        out = Curve::constant(readNumber(data));
    }
}

Data writeValue(Vec2 value) { return writeNumbers({value.x, value.y}); }
Data writeValue(Vec3 value) { return writeNumbers({value.x, value.y, value.z}); }
Data writeValue(Quat value) { return writeValue(eulerOf(value)); }
Data writeValue(Rect value) { return writeNumbers({value.x, value.y, value.width, value.height}); }
Data writeValue(Color value) { return writeNumbers({value.r, value.g, value.b, value.a}); }

Data writeValue(const Curve& value)
{
    Data list = Data::list();
    for (const Curve::Key& key : value.keys())
        list.append(writeNumbers({key.time, key.value}));
    return list;
}

// The position in `names` is the enumerator's value, so the list must keep its gaps.
int detail::readEnumerator(const Data& data, std::span<const std::string_view> names)
{
    const auto found = std::ranges::find(names, data.asText());
    // A value without an enumerator has an empty name. Empty text would match such a gap, so it is
    // refused here.
    if (found == names.end() || found->empty()) {
        std::vector<std::string_view> choices(names.begin(), names.end());
        std::erase(choices, "");
        data.fail(fmt::format("expected one of {}, found '{}'", fmt::join(choices, ", "), data.asText()));
    }
    return static_cast<int>(found - names.begin());
}

}
