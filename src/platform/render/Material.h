#pragma once

#include "platform/data/Assets.h"
#include "platform/math/Math.h"

namespace tv {

class Sprite;

/// How something is drawn. It is a value: each visual has its own copy. In data it is a name from the materials
/// folder, or a map of these members written in place.
struct Material {
    static constexpr int c_defaultQueue = 3000;

    /// Multiplies the model's or picture's own colours. An alpha below 1 makes it see-through.
    Color color;
    /// Sets the colour that goes by that name, such as a sky's "_Tint".
    void setColor(const std::string& name, Color value) { namedColors[name] = value; }

    bool unlit = false;
    bool additive = false;
    /// Among see-through things, and within a canvas, a lower queue is drawn first.
    int queue = c_defaultQueue;
    /// For flat things: drawn after the rest of the world and through it, yet under the screen's UI.
    bool overWorld = false;
    /// For lines and trails, stretched along them.
    const Sprite* texture = nullptr;
    std::map<std::string, Color> namedColors;
};

void readValue(const Data& data, Assets& assets, Material& out);
Data writeValue(const Material& material);

}
