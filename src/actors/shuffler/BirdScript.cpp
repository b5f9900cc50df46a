/*
 * Flies a bird to a tile, lets it ride on that tile to a point above the landing cell, releases
 * the tile there and leaves the scene. Finished tweens drive the steps: the bird's own tween runs
 * onExecute() for the lift, the tile's tween runs it at the top and again at the landing, and
 * m_eExecuteMode tells these runs apart. The shared ShuffleObject moves the tile, while the bird
 * decides when. Both success and giveUp() lead through flyAway() to becameInvisible(), which
 * destroys the bird after a delay.
 */
#include "actors/shuffler/BirdScript.h"

#include "board/tiles/TileScript.h"
#include "core/Helpers.h"
#include "core/tweens/TransformTweens.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/StateCodecs.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "view/camera/CameraManager.h"

namespace tv {

TV_COMPONENT(BirdScript, Command);
TV_COMPONENT(BirdVisibilityNotifier, Component);

/// How far above the ground, along the camera's ray, the bird enters.
constexpr float c_entryOffset = 3;
constexpr float c_framingHeight = 4;
/// The camera starts to zoom out this long before the bird reaches the tile.
constexpr float c_zoomLead = 0.3f;
constexpr float c_hoverTime = 0.4f;
constexpr float c_departureDistance = 100;
constexpr float c_departureClimb = 10;
// Twice the time per unit is half the speed: the departure of about 100.5 units at 0.14 s each
// would last some 14 s.
constexpr float c_departureDurationPerUnit = 2 * BirdScript::c_fDurationPerUnit;
// Must stay longer than the tile's fall of 0.5 s. The falling tile's tween runs this bird as its
// finish command, so even a bird that is hidden at the release has to exist until the landing.
constexpr float c_removalDelay = 1;

void BirdScript::describe(Description<BirdScript>& d)
{
    d.required("m_tweenPos", &BirdScript::m_tweenPos);
    d.required("m_goMesh", &BirdScript::m_goMesh);
    d.required("m_animator", &BirdScript::m_animator);
    d.required("m_audioSource", &BirdScript::m_audioSource);
    d.state("m_transTile", &BirdScript::m_transTile);
    d.state("m_v3Direction", &BirdScript::m_v3Direction);
    d.state("m_bDestroy", &BirdScript::m_bDestroy);
    d.state("m_bDestroyTriggered", &BirdScript::m_bDestroyTriggered);
    d.state("m_arTargetPositions", &BirdScript::m_arTargetPositions);
    d.state("m_eExecuteMode", &BirdScript::m_eExecuteMode);
    d.state("m_shuffleObject", &BirdScript::m_shuffleObject);
    d.operation("attachToTile", &BirdScript::attachToTile);
    d.operation("idleAnim", &BirdScript::idleAnim);
    d.operation("flyAway", &BirdScript::flyAway);
    d.operation("becameInvisible", &BirdScript::becameInvisible);
}

void BirdScript::flyToTile(
    Object& _transTile, Vec3 _v3LandingPos, std::shared_ptr<Shuffler::ShuffleObject> _shuffleObject)
{
    // The order matters: entryPoint() reads m_transTile, and fly() starts from the position that
    // is set here.
    m_transTile = _transTile;
    m_shuffleObject = std::move(_shuffleObject);
    const Vec3 tile = _transTile.position();
    m_v3Direction = normalized(flat(_v3LandingPos - tile));

    trans().setRotation(rotationFacing(m_v3Direction));
    trans().setPosition(entryPoint(_v3LandingPos));
    m_goMesh->setActive(true);
    fly(tile + c_up, c_fDurationPerUnit);

    const Vec3 lift = c_up * c_framingHeight;
    // One unit beyond either end of the route: for a tile at x = 0 and a landing at x = 3 the
    // points lie at x = -1 and x = 4.
    m_arTargetPositions = {tile - m_v3Direction + lift, _v3LandingPos + m_v3Direction + lift};
    // A flight of 10 units lasts 0.7 s, so the zoom starts after 0.4 s. Flights shorter than 0.3 s
    // get no delay.
    after(std::max(m_tweenPos->m_fDuration - c_zoomLead, 0.0f), [this] { frameCarry(); });
}

/// On the side of the tile that faces away from the landing cell, as the screen shows them.
Vec3 BirdScript::entryPoint(Vec3 _v3LandingPos) const
{
    const Camera& camera = *CameraManager::Instance()->m_mainCam;
    const Vec3 tile(Vec2(camera.worldToScreen(m_transTile->position())), 0);
    const Vec3 landing(Vec2(camera.worldToScreen(_v3LandingPos)), 0);
    // Calculated per screen component: a tile at (400, 300) with its landing at (100, 300) gives
    // the direction (1, 0) and the point (800, 300).
    return CoordConvertHelper::ScreenToWorldGroundPos(tile + tile * normalized(tile - landing), c_entryOffset);
}

void BirdScript::frameCarry()
{
    if (m_shuffleObject->isTileGone())
        return;
    CameraManager& camera = *CameraManager::Instance();
    camera.m_eZoomSpecialCase = CameraManager::ZoomSpecialCase::ShufflerZoomOut;
    camera.shovelZoomOut(m_arTargetPositions, true);
}

void BirdScript::fly(Vec3 _v3To, float _fDurationPerUnit)
{
    m_tweenPos->stop();
    m_tweenPos->m_v3Start = position();
    m_tweenPos->m_v3End = _v3To;
    m_tweenPos->m_fDuration = distance(position(), _v3To) * _fDurationPerUnit;
    m_tweenPos->play();
}

void BirdScript::onExecute()
{
    logInfo("execute... mode: {}", enumName(m_eExecuteMode));
    switch (m_eExecuteMode) {
    case ExecuteMode::ReachedTile:
        // The mode moves on before the step runs, because lift() can end in giveUp(), whose COUNT
        // must not be overwritten.
        m_eExecuteMode = ExecuteMode::ReachedTop;
        lift();
        break;
    case ExecuteMode::ReachedTop:
        m_eExecuteMode = ExecuteMode::ReenableTile;
        idleAnim();
        after(c_hoverTime, [this] { drop(); });
        break;
    case ExecuteMode::ReenableTile:
        m_eExecuteMode = ExecuteMode::COUNT;
        land();
        break;
    case ExecuteMode::COUNT:
        break;
    }
}

void BirdScript::lift()
{
    if (m_shuffleObject->isTileGone()) {
        giveUp();
        return;
    }
    m_shuffleObject->moveAboveTargetPos();
    attachToTile();
    // The drop reuses this tween, so one assignment brings both the ReachedTop and the
    // ReenableTile run.
    m_shuffleObject->tweenPos()->m_cmdOnFinished = this;
}

void BirdScript::attachToTile()
{
    // From here on the bird moves with its parent; its own tween would pull it off the tile.
    m_tweenPos->stop();
    m_animator->setTrigger("MoveUp");
    trans().setParent(m_transTile);
    trans().setLocalPosition(c_up);
    m_transTile->get<TileScript>()->bTempIndestructible(true);
}

void BirdScript::idleAnim() { m_animator->setTrigger("Wait"); }

void BirdScript::drop()
{
    m_shuffleObject->dropDown();
    CameraManager::Instance()->m_eZoomSpecialCase = CameraManager::ZoomSpecialCase::None;
}

void BirdScript::land()
{
    m_shuffleObject->reenableTile();
    // The bird's own shared pointer keeps the object alive while the shuffler erases its entry.
    Shuffler::Instance()->endCarry(*m_shuffleObject);
}

void BirdScript::giveUp()
{
    m_eExecuteMode = ExecuteMode::COUNT;
    // Null for a bird that never got a tile. Its m_v3Direction is still zero then, so flyAway()
    // lets it climb on the spot.
    if (m_shuffleObject) {
        Shuffler::Instance()->endCarry(*m_shuffleObject);
        CameraManager::Instance()->m_eZoomSpecialCase = CameraManager::ZoomSpecialCase::None;
    }
    flyAway();
}

void BirdScript::flyAway()
{
    trans().setParent(nullptr);
    // Has to be set before becameInvisible() can be called below, which does nothing without it.
    m_bDestroy = true;
    m_animator->setTrigger("Fly");
    fly(position() + m_v3Direction * c_departureDistance + c_up * c_departureClimb, c_departureDurationPerUnit);
    // A bird that is out of sight already would wait in vain for the moment when it leaves the view.
    if (!m_goMesh->isActive() || !Camera::anySees(*m_goMesh))
        becameInvisible();
}

void BirdScript::becameInvisible()
{
    // Losing sight of the bird before its departure returns early without touching
    // m_bDestroyTriggered. Afterwards the first call gets through and later ones stop here.
    if (!m_bDestroy || std::exchange(m_bDestroyTriggered, true))
        return;
    m_tweenPos->stop();
    m_goMesh->setActive(false);
    m_audioSource->stop();
    after(c_removalDelay, [this] { object().destroy(); });
}

void BirdVisibilityNotifier::describe(Description<BirdVisibilityNotifier>& d)
{
    d.required("m_birdScript", &BirdVisibilityNotifier::m_birdScript);
}

void BirdVisibilityNotifier::onVisibilityChanged(bool visible)
{
    // This can also happen while the bird is still at work; becameInvisible() sorts those cases
    // out.
    if (!visible)
        m_birdScript->becameInvisible();
}

}
