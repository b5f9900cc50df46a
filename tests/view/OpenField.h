#pragma once

#include "board/state/ActionPointsManager.h"
#include "board/state/GameManager.h"
#include "platform/ui/UiRect.h"
#include "support/Play.h"
#include "view/camera/CameraManager.h"

namespace tv {

/// Nine by nine cells without inner walls: the avatar at the origin, wood above it, stone to its right, an energy tile
/// to its left, and a treasure out of sight at (-4, 4). The YAML that follows may add to `set`.
inline std::string openField(bool withIntro = false)
{
    return std::string(R"(
base: Level
board:
  maze: false
  picture: |
    T 0 0 0 0 0 0 0 0
    0 0 0 0 0 0 0 0 0
    0 0 0 0 0 0 0 0 0
    0 0 0 0 1 0 0 0 0
    0 0 0 e S 2 0 0 0
    0 0 0 0 0 0 0 0 0
    0 0 0 0 0 0 0 0 0
    0 0 0 0 0 0 0 0 0
    0 0 0 0 0 0 0 0 0
set:
  GridBuilder: {resourceFieldCount: 0, m_iLineRemoverTiles: 0}
  CameraManager: {m_bShowIntro: )")
        + (withIntro ? "true}\n" : "false}\n");
}

/// Long enough for the camera to come to rest.
inline constexpr float c_settleTime = 1.5f;

inline CameraManager& levelCamera() { return *CameraManager::Instance(); }
inline int energy() { return ActionPointsManager::Instance()->ActionPoints(); }
inline bool isPaused() { return GameManager::Instance()->bIsPaused(); }
inline bool isShown(std::string_view name) { return objectNamed(name).isActiveInScene(); }
inline Rect rectOf(std::string_view name) { return objectNamed(name).get<UiRect>()->screenRect(); }
inline Vec2 viewportPointOf(Vec3 point) { return levelCamera().m_mainCam->worldToViewport(point); }

/// Whether the point is in the middle of the part of the screen below the HUD.
inline bool isFramed(Vec3 point) { return distance(viewportPointOf(point), Vec2(0.5f, 0.45f)) < 0.01f; }

}
