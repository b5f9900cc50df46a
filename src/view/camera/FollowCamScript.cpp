/*
 * Tracks an object from straight above and shows it in an inset near the screen edge while it is
 * hidden from the player. The late-frame update copies the target's position, decides whether the
 * inset is needed and places it. Once the target is gone, the inset either vanishes or lingers for
 * a moment, and m_bRemove makes that decision happen once per journey. Calling init again starts a
 * new journey and cancels a pending removal.
 */
#include "view/camera/FollowCamScript.h"

#include "actors/projectiles/ArrowScript.h"
#include "board/grid/GridBuilder.h"
#include "core/Helpers.h"
#include "core/LayerMasks.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/UiRect.h"
#include "view/camera/CameraManager.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

namespace {
    constexpr float c_fieldOfView = 20;
    // From 7 above, a 20 degree view covers 2 * 7 * tan(10), about 2.5 world units from top to
    // bottom at the target's height.
    constexpr float c_heightOverTarget = 7;
    constexpr float c_lingerTime = 2;
    constexpr float c_arrowProbeHeight = 3;
    /// In shares of the screen: closer to an edge than this counts as out of sight.
    constexpr float c_edgeMargin = 0.05f;

    // With a band from 0.2 to 0.8, y has to lie between 0.25 and 0.75, and x between 0.05 and
    // 0.95.
    bool isInPlainSight(Vec2 viewportPoint)
    {
        const ArrowsManager& band = *ArrowsManager::Instance();
        return viewportPoint.x >= c_edgeMargin && viewportPoint.x <= 1 - c_edgeMargin
            && viewportPoint.y >= band.m_fMinHeight + c_edgeMargin
            && viewportPoint.y <= band.m_fMaxHeight - c_edgeMargin;
    }
}

TV_COMPONENT(FollowCamScript, BaseScript);

void FollowCamScript::describe(Description<FollowCamScript>& d)
{
    d.required("m_goCanvasBG", &FollowCamScript::m_goCanvasBG);
    d.required("m_rtBorder", &FollowCamScript::m_rtBorder);
    d.state("m_transTarget", &FollowCamScript::m_transTarget);
    d.state("m_camera", &FollowCamScript::m_camera);
    d.state("m_fWidth", &FollowCamScript::m_fWidth);
    d.state("m_fHeight", &FollowCamScript::m_fHeight);
    d.state("m_v3LastWorldPos", &FollowCamScript::m_v3LastWorldPos);
    d.state("m_bRemoveFromShovelZoomOutTargets", &FollowCamScript::m_bRemoveFromShovelZoomOutTargets);
    d.state("m_v3ShovelZoomOutPos", &FollowCamScript::m_v3ShovelZoomOutPos);
    d.state("m_bRemove", &FollowCamScript::m_bRemove);
}

void FollowCamScript::onCreate()
{
    BaseScript::onCreate();
    m_camera = object().get<Camera>();
}

void FollowCamScript::init(Handle<Object> _trans)
{
    m_camera->fieldOfView = c_fieldOfView;
    trans().setRotation(rotationFacing(c_down));
    m_fWidth = m_camera->viewport.width;
    m_fHeight = m_camera->viewport.height;
    m_transTarget = _trans;
    // Detached from its parent, the canvas does not go away with this object's hierarchy, so
    // remove destroys it separately.
    m_goCanvasBG->setParent({});
    m_bRemove = false;
    stopAllRoutines();
}

// Moves the camera over the end point at its present height. Clearing the target tells the next
// late frame that the journey is over; a call after that has been noticed is ignored.
void FollowCamScript::onArrowDeath(Vec3 _v3NewTarget, bool _bRemoveFromShovelZoomOutTargets)
{
    if (m_bRemove)
        return;
    trans().setPosition({_v3NewTarget.x, trans().position().y, _v3NewTarget.z});
    m_v3ShovelZoomOutPos = _v3NewTarget;
    m_bRemoveFromShovelZoomOutTargets = _bRemoveFromShovelZoomOutTargets;
    m_transTarget = nullptr;
}

void FollowCamScript::onLateFrame()
{
    if (m_transTarget) {
        m_v3LastWorldPos = m_transTarget->position();
        trans().setPosition(m_v3LastWorldPos + c_up * c_heightOverTarget);
    } else if (!m_bRemove) {
        m_bRemove = true;
        // The next arrow of a chain brings an inset of its own.
        if (endedOnArrow()) {
            remove();
            return;
        }
        start(lingerThenRemove());
    }

    const Vec2 point = CoordConvertHelper::worldToViewport(m_v3LastWorldPos);
    const bool needed = !isInPlainSight(point);
    m_camera->setEnabled(needed);
    m_goCanvasBG->setActive(needed);
    // With the end point in plain sight there is nothing to linger on, so the two seconds are not
    // waited out.
    if (!needed && !m_transTarget)
        remove();
    placeInset(point);
}

// Snaps to the nearest grid position first, because the last tracked point may be off a cell's
// centre, then probes the 3 units above that position for an arrow.
bool FollowCamScript::endedOnArrow() const
{
    const Vec3 above = GridBuilder::Instance()->v3ClosestGridPos(m_v3LastWorldPos) + c_up * c_arrowProbeHeight;
    const auto hit
        = physics().castRay(above, c_down, c_arrowProbeHeight, LayerMasks::iOnly(LayerMasks::Layer::OnlyPlayer15));
    return hit && hit->object().get<ArrowScript>();
}

void FollowCamScript::placeInset(Vec2 viewportPoint)
{
    const ArrowsManager& band = *ArrowsManager::Instance();
    // An inset 0.3 wide for a point at x 1.2 would start at 1.05 and is held at 0.7, touching the
    // right edge. In y the free band sets the limits, so the inset must not be taller than the
    // band.
    const float x = glm::clamp(viewportPoint.x - m_fWidth / 2, 0.0f, 1 - m_fWidth);
    const float y = glm::clamp(viewportPoint.y - m_fHeight / 2, band.m_fMinHeight, band.m_fMaxHeight - m_fHeight);
    m_camera->viewport = {x, y, m_fWidth, m_fHeight};
    // The viewport is in shares of the screen and the border in pixels: a centre of (0.85, 0.5) on
    // 1000 by 2000 pixels becomes (850, 1000).
    m_rtBorder->object().setPosition({m_camera->viewport.center() * screen().size(), 0});
}

Routine FollowCamScript::lingerThenRemove()
{
    co_await seconds(c_lingerTime);
    // Done before remove, which destroys this object.
    if (m_bRemoveFromShovelZoomOutTargets)
        CameraManager::Instance()->removeShovelZoomOutPos(m_v3ShovelZoomOutPos);
    remove();
}

void FollowCamScript::remove()
{
    m_goCanvasBG->destroy();
    object().destroy();
}

}
