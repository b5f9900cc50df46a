/*
 * Zoom and framing requests do not move the camera themselves: they store a target, a height, a
 * backward offset and a zoom mode. The late-frame update then springs the camera toward that goal
 * and blends its rotation to suit the mode, while a shake replaces the movement but not the
 * turning. The avatar has to be handed over before the first frame, because the offset that
 * centres it between the HUD parts is measured there.
 */
#include "view/camera/CameraManager.h"

#include "board/grid/GridBuilder.h"
#include "board/state/GameManager.h"
#include "core/Helpers.h"
#include "core/LayerMasks.h"
#include "core/PrefabManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "view/camera/ZoomControls.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

namespace {
    /// Zoomed in, the camera leans forward a little.
    constexpr Vec3 c_closeViewDirection {0, -1, 0.15f};
    constexpr float c_framingMarginInCells = 2;
    constexpr int c_maxEmptySlots = 2;
    // In world units, the farthest the camera strays from its starting point when the shake curve
    // gives 1.
    constexpr float c_shakeRadius = 0.2f;

    void showZoomedOut()
    {
        if (const auto button = ZoomButtonScript::Instance())
            button->setToZoomOut();
    }
}

TV_COMPONENT(CameraManager, BaseScript);

void CameraManager::describe(Description<CameraManager>& d)
{
    d.required("m_mainCam", &CameraManager::m_mainCam);
    d.required("m_uiCam", &CameraManager::m_uiCam);
    d.field("m_goLoseButton1", &CameraManager::m_goLoseButton1);
    d.field("m_goLoseButton2", &CameraManager::m_goLoseButton2);
    d.field("m_bEnableFreeMode", &CameraManager::m_bEnableFreeMode);
    d.field("m_bEnableFollowingMode", &CameraManager::m_bEnableFollowingMode);
    d.required("m_transCamTarget", &CameraManager::m_transCamTarget);
    d.field("m_bShowIntro", &CameraManager::m_bShowIntro);
    d.field("m_fFollowingCamSmoothTime", &CameraManager::m_fFollowingCamSmoothTime);
    d.field("m_fZoomOutOffset", &CameraManager::m_fZoomOutOffset);
    d.state("m_cam", &CameraManager::m_cam);
    d.state("m_transPlayer", &CameraManager::m_transPlayer);
    d.state("m_transTarget", &CameraManager::m_transTarget);
    d.state("m_fDPI", &CameraManager::m_fDPI);
    d.state("m_eZoomMode", &CameraManager::m_eZoomMode);
    d.state("m_eCamMode", &CameraManager::m_eCamMode);
    d.state("m_eZoomSpecialCase", &CameraManager::m_eZoomSpecialCase);
    d.state("m_fCurrentCamHeight", &CameraManager::m_fCurrentCamHeight);
    d.state("m_fTargetPos", &CameraManager::m_fTargetPos);
    d.state("m_fCurrentVelocity", &CameraManager::m_fCurrentVelocity);
    d.state("m_fZOffset", &CameraManager::m_fZOffset);
    d.state("m_fNotUICoveredOffset", &CameraManager::m_fNotUICoveredOffset);
    d.state("m_lShovelZoomPositions", &CameraManager::m_lShovelZoomPositions);
    d.state("m_bShake", &CameraManager::m_bShake);
    d.state("m_v3InitialPos", &CameraManager::m_v3InitialPos);
    d.state("m_fShakeDuration", &CameraManager::m_fShakeDuration);
    d.state("m_fPassedTime", &CameraManager::m_fPassedTime);
    d.state("m_animCurveShake", &CameraManager::m_animCurveShake);
    d.state("m_bDragging", &CameraManager::m_bDragging);
    d.state("m_fTouchVelocity", &CameraManager::m_fTouchVelocity);
    d.state("m_v3LastDirection", &CameraManager::m_v3LastDirection);
    d.state("m_iLastTouchCount", &CameraManager::m_iLastTouchCount);
    d.state("m_bIntro", &CameraManager::m_bIntro);
    d.state("m_bSkip", &CameraManager::m_bSkip);
    d.operation("ZoomIn", &CameraManager::ZoomIn);
    d.operation("CenteredZoomOut", &CameraManager::CenteredZoomOut);
    d.operation("skipIntro", &CameraManager::skipIntro);
    d.operation("activateLoseButtons", &CameraManager::activateLoseButtons);
    d.operation("deactivateLoseButtons", &CameraManager::deactivateLoseButtons);
    d.operation("ZoomOut", &CameraManager::ZoomOut);
    d.operation("SetCamModeToFollowing", &CameraManager::SetCamModeToFollowing);
    d.operation("sendLoseCall", &CameraManager::sendLoseCall);
}

void CameraManager::onCreate()
{
    m_instance = this;
    m_fDPI = (screen().density.x + screen().density.y) * 0.5f;
    m_cam = object().get<Camera>();
    BaseScript::onCreate();
}

void CameraManager::onFirstFrame()
{
    m_fZOffset = c_fZoomInOffset;
    // Relies on setPlayer having run; without an avatar a warning is logged and the offset stays
    // 0.
    measureBandOffset();
    if (m_bShowIntro) {
        start(playIntro());
    } else {
        skipIntro();
        m_fFollowingCamSmoothTime = c_playSmoothTime;
    }
    trans().setRotation(pitchToward(c_zero));
}

// Puts the camera in its close-up pose over the avatar, sends a ray through the middle of the free
// band and stores how far in z the hit lies from the avatar. If the ray hits nothing, the earlier
// offset stays.
void CameraManager::measureBandOffset()
{
    if (!m_transPlayer) {
        logWarning("m_transPlayer == null!");
        return;
    }
    const Vec3 position = trans().position();
    const Quat rotation = trans().rotation();
    const Vec3 avatar = m_transPlayer->position();
    // At height 15 the lean of 0.15 carries the central ray 2.25 forward, so from 2 behind the
    // avatar it meets level ground 0.25 beyond it. The band's middle can differ from the screen's,
    // which is why a ray is cast.
    trans().setPosition(avatar + Vec3(0, c_fUsualCamHeight, -c_fZoomInOffset));
    trans().setRotation(rotationFacing(c_closeViewDirection));

    const ArrowsManager& band = *ArrowsManager::Instance();
    const Ray ray = m_cam->viewportRay({0.5f, blend(band.m_fMinHeight, band.m_fMaxHeight, 0.5f)});
    const LayerMask surface = LayerMasks::iOnly(LayerMasks::Layer::BatteryPosRay16);
    if (const auto hit = physics().castRay(ray.origin, ray.direction, c_unlimitedReach, surface))
        m_fNotUICoveredOffset = hit->point.z - avatar.z;

    // The pose was borrowed for the ray, so following starts from where the camera stood before.
    trans().setPosition(position);
    trans().setRotation(rotation);
}

void CameraManager::setPlayer(Handle<Object> _transPlayer)
{
    m_transPlayer = _transPlayer;
    m_fCurrentCamHeight = c_fUsualCamHeight;
    // With no intro to wait for, the game is unpaused as soon as the avatar is known.
    if (!m_bShowIntro)
        endIntro();
}

// Height, zoom mode and camera mode stay as they are. For a target other than the avatar the
// button switches to its zoomed-out state, so that a press leads back to the avatar.
void CameraManager::SetTarget(Handle<Object> _transTarget)
{
    m_transTarget = _transTarget;
    if (m_transTarget != m_transPlayer)
        showZoomedOut();
}

void CameraManager::setLoseButtonsActive(bool active)
{
    for (const Handle<Object>& button : {m_goLoseButton1, m_goLoseButton2}) {
        if (button)
            button->setActive(active);
    }
}

// With false the current target is kept, which lets the focus shots come close to something other
// than the avatar. A camera set free by a drag follows again afterwards.
void CameraManager::ZoomIn(bool _bTargetPlayer)
{
    if (_bTargetPlayer)
        SetTarget(m_transPlayer);
    m_eZoomMode = ZoomMode::ZoomIn;
    m_eCamMode = CamMode::Following;
    m_fCurrentCamHeight = c_fUsualCamHeight;
    m_fZOffset = c_fZoomInOffset;
    if (const auto button = ZoomButtonScript::Instance())
        button->setToZoomIn();
}

void CameraManager::ZoomOut()
{
    const GridBuilder& board = *GridBuilder::Instance();
    zoomOutOver(board.v3UpperLeft(), board.v3LowerRight(), ZoomMode::ZoomOut);
}

void CameraManager::CenteredZoomOut()
{
    m_transCamTarget->setPosition(c_zero);
    SetTarget(m_transCamTarget);
    m_eCamMode = CamMode::Following;
    ZoomOut();
}

// The margin of two cells is added to the whole diagonal and halved with it, so one cell remains
// at either end.
void CameraManager::zoomOutOver(Vec3 corner, Vec3 oppositeCorner, ZoomMode mode)
{
    const float margin = c_framingMarginInCells * PrefabManager::Instance()->groundSquareSize;
    makeSureToBeInScreen(corner, oppositeCorner, margin, m_cam->fieldOfView);
    m_eZoomMode = mode;
    m_fZOffset = m_fZoomOutOffset;
    showZoomedOut();
}

// Treats the two points as the ends of a circle's diameter and finds the height at which that
// circle fits the shorter side of the free band. The field of view is in degrees.
void CameraManager::makeSureToBeInScreen(Vec3 _v3Pos1, Vec3 _v3Pos2, float _fAdditionalOffset, float _fFOV)
{
    const ArrowsManager& band = *ArrowsManager::Instance();
    const Vec2 room = screen().size() * Vec2(1, band.m_fMaxHeight - band.m_fMinHeight);
    const float narrowness = std::min(room.x, room.y) / std::max(room.x, room.y);
    const float radius = (distance(_v3Pos1, _v3Pos2) + _fAdditionalOffset) * 0.5f;
    // Points 20 apart with a margin of 2 give a radius of 11; with a narrowness of 0.5 and a 60
    // degree view the height is 11 / 0.5 / 0.577, about 38. Small areas end at the usual 15.
    m_fCurrentCamHeight = std::max(c_fUsualCamHeight, radius / narrowness / std::tan(toRadians(_fFOV / 2)));
}

void CameraManager::shovelZoomOut(const std::vector<Vec3>& _arTargetPositions, bool _bShuffler)
{
    std::vector<Vec3>& points = m_lShovelZoomPositions;
    // Zooming in does not empty the list, so points left from the last framing are dropped here.
    if (m_eZoomMode == ZoomMode::ZoomIn) {
        points.clear();
    } else {
        if (m_eZoomSpecialCase == ZoomSpecialCase::ShufflerZoomOut && !_bShuffler)
            m_eZoomSpecialCase = ZoomSpecialCase::ShufflerZoomInterruption;
        // The last point is where the avatar stood at the call before.
        if (!points.empty())
            points.pop_back();
    }
    points.insert(points.end(), _arTargetPositions.begin(), _arTargetPositions.end());
    points.push_back(MainMediator::v3PlayerXZPos());
    // This check comes after the list is updated, so the points of a call that leaves the camera
    // alone still count in a later framing while zoomed out.
    if (std::ranges::count(_arTargetPositions, c_emptySlot) > c_maxEmptySlots)
        return;

    // Starting from the avatar gives valid bounds even if the other places are all empty. With the
    // avatar at (0, 0, 0) and points (4, 0, 2) and (-2, 0, 6), the bounds are (-2, 0, 0) and (4,
    // 0, 6), with the middle at (1, 0, 3).
    Vec3 low = points.back();
    Vec3 high = low;
    for (const Vec3 point : points) {
        if (point == c_emptySlot)
            continue;
        low = glm::min(low, flat(point));
        high = glm::max(high, flat(point));
    }
    // Following subtracts the same band offset again, so the camera ends up m_fZoomOutOffset
    // behind the middle of the rectangle.
    m_transCamTarget->setPosition((low + high) * 0.5f + c_forward * m_fNotUICoveredOffset);
    SetTarget(m_transCamTarget);
    m_eCamMode = CamMode::Following;
    zoomOutOver(low, high, ZoomMode::ShovelZoomOut);
}

// Drops the first exact match and leaves duplicates. The camera keeps its framing until the next
// shovelZoomOut.
void CameraManager::removeShovelZoomOutPos(Vec3 _v3Pos)
{
    if (const auto found = std::ranges::find(m_lShovelZoomPositions, _v3Pos); found != m_lShovelZoomPositions.end())
        m_lShovelZoomPositions.erase(found);
}

// The shake is centred on the position at the time of the call, and a second call restarts the
// clock.
void CameraManager::startShake(float _fDuration, const Curve& _animCurve)
{
    m_v3InitialPos = trans().position();
    m_fShakeDuration = _fDuration;
    m_fPassedTime = 0;
    m_animCurveShake = _animCurve;
    m_bShake = true;
}

void CameraManager::onLateFrame()
{
    if (GameManager::Instance()->bIsEnabled()) {
        if (m_bShake)
            shake();
        else
            move();
        turn();
    }
    endFinishedDrag();
}

void CameraManager::shake()
{
    // Testing before the division also lets a duration of 0 end without dividing by it. Movement
    // resumes on the next frame.
    if (m_fPassedTime >= m_fShakeDuration) {
        m_bShake = false;
        return;
    }
    m_fPassedTime += frameTime();
    // The time has just advanced, so the last value can pass 1 slightly: 0.506 s of a 0.5 s shake
    // asks the curve for 1.012.
    const float strength = m_animCurveShake.evaluate(m_fPassedTime / m_fShakeDuration);
    trans().setPosition(m_v3InitialPos + showDice().insideUnitSphere() * strength * c_shakeRadius);
}

void CameraManager::move()
{
    if (input().wheel() < 0)
        CenteredZoomOut();
    else if (input().wheel() > 0)
        ZoomIn(true);

    freeOnDrag();
    if (m_eCamMode == CamMode::Free)
        moveFreely();
    else if (m_transTarget)
        follow();
}

void CameraManager::follow()
{
    m_fTargetPos = m_transTarget->position();
    if (!m_bEnableFollowingMode)
        return;
    // The velocity lives in a member because the spring carries it from frame to frame.
    const Vec3 goal = m_fTargetPos + Vec3(0, m_fCurrentCamHeight, -pullBack());
    trans().setPosition(
        springToward(trans().position(), goal, m_fCurrentVelocity, m_fFollowingCamSmoothTime, frameTime()));
}

void CameraManager::turn()
{
    if (!m_transTarget)
        return;
    const Quat wanted = m_bIntro && m_transPlayer
        ? pitchToward(m_transTarget->position())
        : rotationFacing(m_eZoomMode == ZoomMode::ZoomIn ? c_closeViewDirection : c_down);
    // At 60 frames a second and a smooth time of 0.2, a frame covers about 0.083 of the remaining
    // turn.
    trans().setRotation(blend(trans().rotation(), wanted, frameTime() / m_fFollowingCamSmoothTime));
}

// From y 10 and z -10 the origin is seen at 45 degrees downward, whatever x is. From z 5 the
// backward part is cut to 0 and the camera looks straight down.
Quat CameraManager::pitchToward(Vec3 point) const
{
    // Never sideways and never backward, so the board's rows stay level and +z stays up.
    const Vec3 direction = normalized(point - trans().position());
    return rotationFacing({0, direction.y, std::max(direction.z, 0.0f)});
}

}
