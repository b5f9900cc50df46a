/*
 * Converts points between world and screen through a remembered camera, and supplies the UI scale,
 * the avatar's ground position and a strict integer reader.
 */
#include "core/Helpers.h"

#include "core/LayerMasks.h"
#include "meta/map/MenuCameraScript.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/system/Device.h"
#include "view/camera/CameraManager.h"

#include <charconv>

namespace tv {

constexpr float c_projectionReach = 100;

Handle<Camera> CoordConvertHelper::activeCam()
{
    // The camera is looked up again only once this handle is empty. A level's camera goes before
    // the map's; with neither, the result is empty, and the conversions below dereference it
    // unchecked.
    if (m_activeCam)
        return m_activeCam;
    if (const Handle<CameraManager> level = CameraManager::Instance())
        m_activeCam = level->m_mainCam;
    else if (const Handle<MenuCameraScript> map = MenuCameraScript::Instance())
        m_activeCam = map->object().get<Camera>();
    return m_activeCam;
}

Vec3 CoordConvertHelper::worldToScreen(Vec3 _v3WorldCoord) { return activeCam()->worldToScreen(_v3WorldCoord); }

Vec3 CoordConvertHelper::worldToViewport(Vec3 _v3WorldCoord) { return activeCam()->worldToViewport(_v3WorldCoord); }

Vec3 CoordConvertHelper::viewportToWorld(Vec3 _v3ViewportCoord)
{
    return activeCam()->viewportToWorld(_v3ViewportCoord);
}

Vec3 CoordConvertHelper::screenToWorld(Vec3 _v3ScreenCoord, const Camera& _camera)
{
    return _camera.screenToWorld(_v3ScreenCoord);
}

Vec3 CoordConvertHelper::ScreenToWorldGroundPos(Vec3 _v3ScreenCoord, float _fGroundOffset)
{
    const Ray ray = CameraManager::Instance()->m_mainCam->screenRay(Vec2(_v3ScreenCoord));
    const LayerMask surface = LayerMasks::iOnly(LayerMasks::Layer::BatteryPosRay16);
    const std::optional<RayHit> hit = physics().castRay(ray.origin, ray.direction, c_projectionReach, surface);
    // A ray that misses the surface counts as a hit at the origin. Subtracting along the ray moves
    // the point back toward the camera; an offset of 0 leaves it in place.
    return (hit ? hit->point : c_zero) - ray.direction * _fGroundOffset;
}

float CanvasScalerHelper::fScaleFactor() { return screen().uiScale(); }

Vec3 MainMediator::v3PlayerXZPos() { return flat(CameraManager::Instance()->transPlayer()->position()); }

std::optional<int> parseWholeNumber(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    // `std::from_chars` takes a minus but no plus, so one plus is removed here. "+-5" keeps its
    // plus and fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be used up: " +12 " gives 12, while "12a", an empty text and a number
    // too large for int give nothing.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}
