#pragma once

#include "platform/scene/Object.h"

#include <optional>

namespace tv {

class Camera;

/// Conversions between the world and the screen, through the level's camera or else the world map's.
struct CoordConvertHelper {
    static Handle<Camera> activeCam();

    static Vec3 worldToScreen(Vec3 _v3WorldCoord);
    static Vec3 worldToViewport(Vec3 _v3WorldCoord);
    static Vec3 viewportToWorld(Vec3 _v3ViewportCoord);
    static Vec3 screenToWorld(Vec3 _v3ScreenCoord, const Camera& _camera);
    /// Where the level's camera sees that pixel on the projection surface, pulled `_fGroundOffset` toward the camera.
    static Vec3 ScreenToWorldGroundPos(Vec3 _v3ScreenCoord, float _fGroundOffset);

private:
    static inline Handle<Camera> m_activeCam;
};

struct CanvasScalerHelper {
    /// Pixels per UI unit.
    static float fScaleFactor();
};

/// Values that much of a level agrees on.
struct MainMediator {
    /// Where the avatar stands, at height 0.
    static Vec3 v3PlayerXZPos();
    /// Where rays that look for the ground start above a cell, and how long they are.
    static Vec3 v3RayCastHeight() { return c_up * 2.0f; }
    static float fRayCastDist() { return 2.5f; }
    /// The colour of the pointers to treasures and marked objects.
    static Color colMarker() { return c_white; }
};

/// Copies, for a caller that changes a list while it walks it or keeps the original.
struct ListHelper {
    template<class T> static std::vector<T> ArrayToList(const std::vector<T>& _array) { return _array; }
    template<class T> static std::vector<T> ListToArray(const std::vector<T>& _list) { return _list; }
};

/// Turns about the world's axes, in degrees.
struct VectorRotation {
    static Vec3 RotateX(Vec3 _v3, float _fAngle) { return rotationAbout(c_right, _fAngle) * _v3; }
    static Vec3 RotateY(Vec3 _v3, float _fAngle) { return rotationAbout(c_up, _fAngle) * _v3; }
    static Vec3 RotateZ(Vec3 _v3, float _fAngle) { return rotationAbout(c_forward, _fAngle) * _v3; }
};

/// Reads a signed decimal integer with optional spaces around it; anything else gives nothing.
std::optional<int> parseWholeNumber(std::string_view text);

}
