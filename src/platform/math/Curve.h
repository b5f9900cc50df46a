#pragma once

#include <vector>

namespace tv {

/// A value over time through cubic keys. Outside its keys it holds the first or the last value, exactly.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve();
    /// Takes the slopes as given. There is at least one key, and times rise.
    explicit Curve(std::vector<Key> keys);

    static Curve constant(float value);
    static Curve straight(std::vector<Key> keys);
    /// Rounds the corners without overshooting any key, and starts and ends at rest.
    static Curve smooth(std::vector<Key> keys);

    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

}
