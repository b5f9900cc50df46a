/*
 * Builds keys with slopes for the common kinds of curve and evaluates the cubic between the two
 * keys around a time.
 */
#include "platform/math/Curve.h"

#include <algorithm>

namespace tv {

static float slopeBetween(const Curve::Key& a, const Curve::Key& b) { return (b.value - a.value) / (b.time - a.time); }

Curve::Curve()
    : m_keys {{0, 0, 1, 1}, {1, 1, 1, 1}}
{
}

Curve::Curve(std::vector<Key> keys)
    : m_keys(std::move(keys))
{
}

Curve Curve::constant(float value) { return Curve({{0, value}}); }

Curve Curve::straight(std::vector<Key> keys)
{
    // Both ends of a span get the span's own slope, which reduces the cubic to a line.
    for (size_t i = 1; i < keys.size(); ++i)
        keys[i - 1].slopeOut = keys[i].slopeIn = slopeBetween(keys[i - 1], keys[i]);
    return Curve(std::move(keys));
}

Curve Curve::smooth(std::vector<Key> keys)
{
    // The end keys are skipped and keep the slopes they came with, so they rest only if those are
    // 0.
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. A peak, a dip or a flat side gives 0, which also
        // avoids dividing by a zero sum.
        const float before = slopeBetween(keys[i - 1], keys[i]);
        const float after = slopeBetween(keys[i], keys[i + 1]);
        // The harmonic mean keeps each span monotonic.
        keys[i].slopeIn = keys[i].slopeOut = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return Curve(std::move(keys));
}

float Curve::evaluate(float time) const
{
    // Written as a negation so that a NaN time also gives the first value.
    if (!(time > m_keys.front().time))
        return m_keys.front().value;
    if (time >= m_keys.back().time)
        return m_keys.back().value;

    // The checks above leave a time strictly inside the keys, so `to` is never the first key nor
    // the end.
    const auto to = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    const Key& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to->value - from.value;
    const float out = from.slopeOut * span;
    const float in = to->slopeIn * span;
    return from.value + t * (out + t * (3 * rise - 2 * out - in + t * (out + in - 2 * rise)));
}

}
