#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Enemy;
class LineRenderer;
class TileScript;

/// The beam along a row or a column, which clears it a moment after it appears.
class LineRemover : public Component {
public:
    static void describe(Description<LineRemover>& d);

    void init(
        std::vector<Handle<TileScript>> _tileScripts, std::vector<Handle<Enemy>> _enemies, Vec3 _v3Start, Vec3 _v3End);

private:
    void removeLine();

    Handle<LineRenderer> m_lineRenderer;
    std::vector<Handle<TileScript>> m_arTileScripts;
    std::vector<Handle<Enemy>> m_arEnemies;
    float _fRemoveWaitTime = 0.2f;
};

}
