/*
 * Draws a beam between two points, zooms the camera to the length of the board along that line
 * and, after _fRemoveWaitTime, smashes the tiles and removes the enemies handed to init(). The
 * targets are kept as handles, since some may be gone by the time the wait ends.
 */
#include "board/tiles/LineRemover.h"

#include "actors/hazards/Enemy.h"
#include "board/grid/GridBuilder.h"
#include "board/tiles/TileScript.h"
#include "core/PrefabManager.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"
#include "view/camera/CameraManager.h"

namespace tv {

TV_COMPONENT(LineRemover, Component);

void LineRemover::describe(Description<LineRemover>& d)
{
    d.required("m_lineRenderer", &LineRemover::m_lineRenderer);
    d.field("_fRemoveWaitTime", &LineRemover::_fRemoveWaitTime);
    d.state("m_arTileScripts", &LineRemover::m_arTileScripts);
    d.state("m_arEnemies", &LineRemover::m_arEnemies);
}

void LineRemover::init(
    std::vector<Handle<TileScript>> _tileScripts, std::vector<Handle<Enemy>> _enemies, Vec3 _v3Start, Vec3 _v3End)
{
    m_arTileScripts = std::move(_tileScripts);
    m_arEnemies = std::move(_enemies);
    m_lineRenderer->startPoint = _v3Start;
    m_lineRenderer->endPoint = _v3End;

    const GridBuilder& board = *GridBuilder::Instance();
    const Vec3 cells = _v3Start.z == _v3End.z ? Vec3(board.gridSizeX, 0, 0) : Vec3(0, 0, board.gridSizeY);
    // Half the board to either side of the middle: a row of 10 cells of size 1 gives an edge of 5,
    // so the range runs from -5 to 5 on x.
    const Vec3 edge = cells * (PrefabManager::Instance()->groundSquareSize / 2);
    CameraManager::Instance()->shovelZoomOut({-edge, edge}, false);

    after(_fRemoveWaitTime, [this] { removeLine(); });
}

void LineRemover::removeLine()
{
    for (const Handle<TileScript>& tile : m_arTileScripts) {
        if (tile)
            tile->smash();
    }
    for (const Handle<Enemy>& enemy : m_arEnemies) {
        // An enemy that is already being removed is skipped. Tiles need no such test here, as
        // SimpleRemove() makes it for them.
        if (enemy && !enemy->isDoomed())
            enemy->Remove(false);
    }
}

}
