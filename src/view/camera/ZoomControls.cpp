/*
 * Turns pinches and button presses into zoom calls on the level camera, and widens a camera's view
 * on narrow screens. The button does not track its own presses: CameraManager reports back through
 * setToZoomIn and setToZoomOut, so it also follows zooms that came from a pinch, the wheel or a
 * focus shot.
 */
#include "view/camera/ZoomControls.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Graphics.h"
#include "view/camera/CameraManager.h"

namespace tv {

TV_COMPONENT(TouchCameraZoom, Component);
TV_COMPONENT(MinimumViewWidth, Component);
TV_COMPONENT(ZoomButtonScript, Component);

void TouchCameraZoom::describe(Description<TouchCameraZoom>& d)
{
    d.field("tolerance", &TouchCameraZoom::tolerance);
    d.state("lastFrameTouchCount", &TouchCameraZoom::lastFrameTouchCount);
    d.state("gestureBeginDistance", &TouchCameraZoom::gestureBeginDistance);
}

void TouchCameraZoom::onFrame()
{
    const std::vector<Touch>& touches = input().touches();
    // The count is stored before the early return, so lifting a finger ends the pinch. While three
    // or more fingers stay down, the starting distance is renewed each frame and nothing zooms.
    const bool wasPinching = std::exchange(lastFrameTouchCount, static_cast<int>(touches.size())) == 2;
    if (touches.size() < 2)
        return;

    const float span = distance(touches[0].position, touches[1].position);
    if (!wasPinching)
        gestureBeginDistance = span;
    const float spread = span - gestureBeginDistance;
    // The limit grows with the ratio of frame time to touch time: 7.5 pixels become 15 when the
    // frame lasts twice as long. A touch time of 0 is ruled out before the division.
    if (touches[0].deltaTime <= 0 || std::abs(spread) <= tolerance * frameTime() / touches[0].deltaTime)
        return;
    if (spread > 0)
        CameraManager::Instance()->ZoomIn(true);
    else
        CameraManager::Instance()->CenteredZoomOut();
}

void MinimumViewWidth::describe(Description<MinimumViewWidth>& d)
{
    d.required("m_fHorizontalFOV", &MinimumViewWidth::m_fHorizontalFOV);
}

void MinimumViewWidth::onCreate()
{
    // Converts the wanted horizontal angle to a vertical one. For 40 degrees on 1000 by 2000
    // pixels, 0.364 * 2 gives 0.728, which is about 72 degrees in full; a camera set to 60 is
    // widened to that, one set to 80 stays.
    const float halfHeight = std::tan(toRadians(m_fHorizontalFOV / 2)) * screen().size().y / screen().size().x;
    Camera& camera = *object().get<Camera>();
    camera.fieldOfView = std::max(camera.fieldOfView, 2 * toDegrees(std::atan(halfHeight)));
}

void ZoomButtonScript::describe(Description<ZoomButtonScript>& d)
{
    d.required("m_sprZoomIn", &ZoomButtonScript::m_sprZoomIn);
    d.required("m_sprZoomOut", &ZoomButtonScript::m_sprZoomOut);
    d.required("m_image", &ZoomButtonScript::m_image);
    d.state("m_eZoomMode", &ZoomButtonScript::m_eZoomMode);
    d.operation("toggleZoom", &ZoomButtonScript::toggleZoom);
    d.operation("activate", &ZoomButtonScript::activate);
    d.operation("deactivate", &ZoomButtonScript::deactivate);
}

void ZoomButtonScript::setToZoomIn()
{
    m_eZoomMode = ZoomMode::ZoomIn;
    m_image->sprite = m_sprZoomOut;
}

void ZoomButtonScript::setToZoomOut()
{
    m_eZoomMode = ZoomMode::ZoomOut;
    m_image->sprite = m_sprZoomIn;
}

void ZoomButtonScript::toggleZoom()
{
    if (m_eZoomMode == ZoomMode::ZoomOut)
        CameraManager::Instance()->ZoomIn(true);
    else
        CameraManager::Instance()->CenteredZoomOut();
}

void ZoomButtonScript::activate() { object().setActive(true); }

void ZoomButtonScript::deactivate() { object().setActive(false); }

}
