#include "board/walking/PlayerInput.h"

#include "board/grid/GridBuilder.h"
#include "board/state/GameManager.h"
#include "board/tiles/TileScript.h"
#include "board/walking/AStarAI.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"
#include "view/camera/CameraManager.h"

namespace tv {

TV_COMPONENT(WaypointMarker, BaseScript);
TV_COMPONENT(PlayerInput, BaseScript);

namespace {
    /// A finger may slide a fifth of an inch and still tap.
    constexpr float c_tapSlidesPerInch = 5;
    constexpr float c_tapReach = 768;
    constexpr float c_shadowLift = 0.05f;
}

void WaypointMarker::describe(Description<WaypointMarker>& d) { d.required("m_goMarker", &WaypointMarker::m_goMarker); }

void WaypointMarker::activate(Vec3 _v3Position)
{
    m_goMarker->setActive(true);
    trans().setPosition(flat(_v3Position));
    CameraManager::Instance()->SetCamModeToFollowing();
}

void WaypointMarker::deactivate() { m_goMarker->setActive(false); }

void PlayerInput::describe(Description<PlayerInput>& d)
{
    d.required("m_waypointMarker", &PlayerInput::m_waypointMarker);
    d.field("m_transMarkerShadows", &PlayerInput::m_transMarkerShadows);
    d.state("m_v3StartTapPos", &PlayerInput::m_v3StartTapPos);
}

void PlayerInput::onFirstFrame()
{
    m_waypointMarker->object().setParent(nullptr);
    m_waypointMarker->deactivate();
}

void PlayerInput::onFrame()
{
    const GameManager& game = *GameManager::Instance();
    const bool listening = game.bIsEnabled() && !game.bIsPaused() && !ui().hasSelection();
    const Vec3 pointer(input().pointerPosition(), 0);
    CameraManager& camera = *CameraManager::Instance();
    if (input().pointerPressed()) {
        // A press that the board does not see replaces the earlier one all the same.
        m_v3StartTapPos = listening ? std::optional(pointer) : std::nullopt;
    } else if (input().pointerReleased()) {
        // Every release ends its press, tap or not. The press that goes with the next release may come while the board
        // does not listen, as when it closes a speech; measured from an older press, that release would tap the board.
        if (listening && m_v3StartTapPos && input().touches().size() <= 1 && !camera.BDragging()
            && distance(*m_v3StartTapPos, pointer) <= camera.fDPI() / c_tapSlidesPerInch) {
            tap(camera.m_mainCam->screenRay(pointer));
            camera.SetCamModeToFollowing();
        }
        m_v3StartTapPos.reset();
    }
}

void PlayerInput::tap(const Ray& ray)
{
    AStarAI& walker = *AStarAI::Instance();
    const std::optional<RayHit> hit = physics().castRay(ray.origin, ray.direction, c_tapReach);
    walker.tileAtPathEnd(hit ? hit->object().get<TileScript>() : nullptr);
    if (!hit)
        return;
    for (const Handle<Object>& shadow : m_transMarkerShadows)
        shadow->setPosition(flat(shadow->position()) + c_up * (hit->point.y + c_shadowLift));
    walker.walkTo(GridBuilder::Instance()->v3ClosestGridPos(hit->point));
}

}
