/*
 * Names the collision layers and the object tags, turns layers into bit masks, and tests which
 * layer an object is on.
 */
#pragma once

#include "platform/scene/Object.h"

#include <initializer_list>

namespace tv {

/// The collision layers, as data/settings.yaml names them, and masks for rays and overlaps.
struct LayerMasks {
    // The position in the list is the layer's number, repeated at the end of its name, so an entry
    // put in the middle would shift those after it.
    enum class Layer {
        Default0,
        TransparentFX1,
        IgnoreRaycast2,
        DontUse3,
        Water4,
        UI5,
        DontUse6,
        DontUse7,
        Ground8,
        Obstacles9,
        Tile10,
        Player11,
        Extras12,
        GUI13,
        Energy14,
        OnlyPlayer15,
        BatteryPosRay16,
        UINotBlocking17,
        OnlyArrow18,
        PlayerSurroundings19,
        Arrow20,
    };

    // Ground8 gives 1 << 8, which is 256.
    static constexpr LayerMask iOnly(Layer _layer) { return 1u << (static_cast<unsigned>(_layer) % 32); }

    // Ground8 and Tile10 together give 256 | 1024, which is 1280; an empty list gives 0.
    static constexpr LayerMask iOnlyMultiple(std::initializer_list<Layer> _arLayer)
    {
        LayerMask mask = 0;
        for (const Layer layer : _arLayer)
            mask |= iOnly(layer);
        return mask;
    }

    static bool isOn(const Object& _object, Layer _layer) { return _object.layer() == static_cast<int>(_layer); }
};

/// The object tags that play depends on.
namespace Tags {
    inline constexpr const char* c_tile = "Tile";
    inline constexpr const char* c_player = "Player";
    inline constexpr const char* c_enemy = "Enemy";
    inline constexpr const char* c_trap = "Trap";
    inline constexpr const char* c_wall = "Wall";
    inline constexpr const char* c_goodItem = "GoodItem";
}

}
