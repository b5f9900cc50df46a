#pragma once

#include "platform/data/Assets.h"
#include "platform/math/Curve.h"
#include "platform/math/Math.h"

#include <array>
#include <span>
#include <utility>

// How each plain type is written in the data files. To add one, overload `readValue` and `writeValue`.
namespace tv {

void readValue(const Data& data, Assets&, bool& out);
void readValue(const Data& data, Assets&, int& out);
void readValue(const Data& data, Assets&, float& out);
void readValue(const Data& data, Assets&, std::string& out);
/// A list of numbers, or one number for all of them.
void readValue(const Data& data, Assets&, Vec2& out);
void readValue(const Data& data, Assets&, Vec3& out);
/// Euler angles.
void readValue(const Data& data, Assets&, Quat& out);
void readValue(const Data& data, Assets&, Rect& out);
/// "#rrggbb", "#rrggbbaa", [r, g, b], [r, g, b, a], a name from the palette, or [name or "#...", alpha].
void readValue(const Data& data, Assets& assets, Color& out);
/// linear, easeIn, easeOut, easeInOut, a constant, smooth keys [[time, value], ...], or {straight: keys}.
void readValue(const Data& data, Assets&, Curve& out);

inline Data writeValue(bool value) { return Data::flag(value); }
inline Data writeValue(int value) { return Data::number(value); }
inline Data writeValue(float value) { return Data::number(value); }
inline Data writeValue(double value) { return Data::number(static_cast<float>(value)); }
inline Data writeValue(const std::string& value) { return Data::text(value); }
Data writeValue(Vec2 value);
Data writeValue(Vec3 value);
Data writeValue(Quat value);
Data writeValue(Rect value);
Data writeValue(Color value);
Data writeValue(const Curve& value);

namespace detail {
    constexpr int c_maxEnumerators = 24;

    /// The compiler spells an enumerator by its name in a function's signature, and any other value as a cast.
    template<auto Value> constexpr std::string_view enumeratorName()
    {
        std::string_view text = __PRETTY_FUNCTION__;
        text = text.substr(text.find("Value = "));
        text = text.substr(0, text.find_first_of(";]"));
        text = text.substr(text.find_last_of(": )") + 1);
        return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
    }

    template<class E, int... Values> constexpr auto enumeratorNames(std::integer_sequence<int, Values...>)
    {
        return std::array {enumeratorName<static_cast<E>(Values)>()...};
    }

    template<class E>
    inline constexpr auto c_enumeratorNames = enumeratorNames<E>(std::make_integer_sequence<int, c_maxEnumerators>());

    int readEnumerator(const Data& data, std::span<const std::string_view> names);
}

/// Scoped enums with small values need no table: they go by their enumerators' names.
template<class E>
requires std::is_enum_v<E> std::string_view enumName(E value)
{
    const auto index = static_cast<size_t>(value);
    return index < detail::c_maxEnumerators ? detail::c_enumeratorNames<E>[index] : std::string_view();
}

template<class E>
requires std::is_enum_v<E>
void readValue(const Data& data, Assets&, E& out)
{
    out = static_cast<E>(detail::readEnumerator(data, detail::c_enumeratorNames<E>));
}

template<class E>
requires std::is_enum_v<E> Data writeValue(E value) { return Data::text(std::string(enumName(value))); }

template<std::derived_from<Asset> T> void readValue(const Data& data, Assets& assets, const T*& out)
{
    out = data.isNull() ? nullptr : &assets.get<T>(data);
}

template<std::derived_from<Asset> T> Data writeValue(const T* asset)
{
    return asset ? Data::text(asset->name()) : Data();
}

template<class T> T read(const Data& data, Assets& assets)
{
    T value {};
    readValue(data, assets, value);
    return value;
}

template<class T> T readOr(const Data& map, std::string_view key, Assets& assets, T fallback)
{
    const Data* value = map.find(key);
    return value ? read<T>(*value, assets) : fallback;
}

}
