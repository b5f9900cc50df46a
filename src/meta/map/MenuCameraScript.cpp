/*
 * Moves the map camera along z by drags and glides, shakes it, and tints the background to match
 * its position. The drag handler passes drags on while no narration runs; drag() turns them into
 * movement, and dragEnd() settles on an anchor that onFrame then glides to. iCurrentWorldIndex,
 * set by camFocusOnLevel, is the upper limit for both dragging and snapping.
 */
#include "meta/map/MenuCameraScript.h"

#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Widgets.h"
#include "scripting/narration/NarrationManager.h"
#include "view/look/AdjustColorsToWorld.h"

namespace tv {

/// Hands the drags on its graphics to the map's camera, except during a narration.
class WorldMapDragHandler : public Component, public DragListener {
    void onDrag(Vec2 delta) override
    {
        if (mayDrag())
            MenuCameraScript::Instance()->drag({delta, 0});
    }

    void onDragBegin() override
    {
        if (mayDrag())
            MenuCameraScript::Instance()->dragBegin();
    }

    void onDragEnd() override
    {
        if (mayDrag())
            MenuCameraScript::Instance()->dragEnd();
    }

    static bool mayDrag() { return !NarrationManager::Instance()->bNarrationMode(); }
};

TV_COMPONENT(WorldMapDragHandler, Component);
TV_COMPONENT(MenuCameraScript, BaseScript);

constexpr int c_levelsPerWorld = 10;
constexpr float c_shakeRadius = 0.3f;
/// Pixels by which a drag must differ from the last one to count as new; otherwise the last one dies away.
constexpr float c_newDragThreshold = 1;
constexpr float c_dragDecay = 0.9f;
/// The share of a drag that is lost for each unit beyond a limit.
constexpr float c_rubberStiffness = 0.35f;
/// Pixels of last movement from which a release is a flick.
constexpr float c_flickThreshold = 0.5f;
/// A release this close to the glide's target keeps it.
constexpr float c_keepTargetDistance = 0.5f;

void MenuCameraScript::describe(Description<MenuCameraScript>& d)
{
    d.required("m_fZWorlds", &MenuCameraScript::m_fZWorlds);
    d.required("m_adjustColorsToWorld", &MenuCameraScript::m_adjustColorsToWorld);
    d.field("m_fSpeed", &MenuCameraScript::m_fSpeed);
    d.field("m_fZMin", &MenuCameraScript::m_fZMin);
    d.field("m_fLerpToNextWorldSpeed", &MenuCameraScript::m_fLerpToNextWorldSpeed);
    d.state("m_v3LastDelta", &MenuCameraScript::m_v3LastDelta);
    d.state("m_v3InitialPos", &MenuCameraScript::m_v3InitialPos);
    d.state("m_bShake", &MenuCameraScript::m_bShake);
    d.state("m_fLerpToZ", &MenuCameraScript::m_fLerpToZ);
    d.state("iCurrentWorldIndex", &MenuCameraScript::iCurrentWorldIndex);
    d.state("m_eCamMoveState", &MenuCameraScript::m_eCamMoveState);
    d.operation("startShake", &MenuCameraScript::startShake);
    d.operation("stopShake", &MenuCameraScript::stopShake);
    d.operation("dragBegin", &MenuCameraScript::dragBegin);
    d.operation("drag", &MenuCameraScript::drag);
    d.operation("dragEnd", &MenuCameraScript::dragEnd);
    d.operation("shake", &MenuCameraScript::shake);
    d.operation("lerpToNextWorld", &MenuCameraScript::lerpToNextWorld);
    d.check(&MenuCameraScript::findFault);
}

// The colour lookup and the search in prepareLerpToNextWorld rely on the order, and the index of
// the last anchor relies on there being one.
std::string MenuCameraScript::findFault(Assets&) const
{
    return !m_fZWorlds.empty() && std::ranges::is_sorted(m_fZWorlds) ? "" : "m_fZWorlds needs anchors in rising order";
}

void MenuCameraScript::onCreate()
{
    m_instance = this;
    BaseScript::onCreate();
}

// Shaking outranks gliding, and a drag suspends the glide. The colour comes last so that it fits
// the position reached in this frame.
void MenuCameraScript::onFrame()
{
    if (m_bShake)
        shake(c_shakeRadius);
    else if (m_eCamMoveState != CamMoveState::Drag)
        lerpToNextWorld();
    adaptColorToZPos();
}

void MenuCameraScript::setZ(float z) { trans().setPosition({position().x, position().y, z}); }

// Levels 1 to 10 give index 0 and level 25 gives 2. Levels below 1 count as 1, and those beyond
// the last anchor's world stay at that anchor.
void MenuCameraScript::camFocusOnLevel(int _iID, bool _bLerp)
{
    iCurrentWorldIndex = std::min((std::max(_iID, 1) - 1) / c_levelsPerWorld, static_cast<int>(m_fZWorlds.size()) - 1);
    if (_bLerp)
        m_fLerpToZ = m_fZWorlds[iCurrentWorldIndex];
    else
        setZ(m_fZWorlds[iCurrentWorldIndex]);
}

void MenuCameraScript::dragBegin()
{
    m_v3LastDelta = c_zero;
    m_eCamMoveState = CamMoveState::Drag;
}

// Damps a steady drag: after 20 pixels, a delta of 20.5 counts as the same and gives 18, while 25
// is taken as it is. The result is kept, as the release reads it to tell a flick.
void MenuCameraScript::drag(Vec3 _v3Delta)
{
    const bool isNew = std::abs(_v3Delta.y - m_v3LastDelta.y) > c_newDragThreshold;
    m_v3LastDelta = isNew ? _v3Delta : m_v3LastDelta * c_dragDecay;
    updateCamPos(m_v3LastDelta);
}

// A positive y lowers z. At speed 15 and 1000 pixels of height, 100 pixels make a step of 1.5.
// Starting at a lower limit of -4, that would overshoot by 1.5, so only 1 - 0.35 * 1.5 = 0.475 of
// it is taken, about 0.71.
void MenuCameraScript::updateCamPos(Vec3 delta)
{
    const float step = delta.y / screen().size().y * m_fSpeed;
    const float wanted = position().z - step;
    const float overshoot = std::max({m_fZMin - wanted, wanted - m_fZWorlds[iCurrentWorldIndex], 0.0f});
    setZ(position().z - step * (1 - c_rubberStiffness * overshoot));
}

void MenuCameraScript::dragEnd()
{
    if (std::abs(std::abs(m_fLerpToZ) - std::abs(position().z)) > c_keepTargetDistance)
        prepareLerpToNextWorld();
    m_eCamMoveState = CamMoveState::NoDrag;
}

// With anchors 0, 10 and 20 all reached and z at 12, upper is 20 and lower is 10. A last delta
// below -0.5 goes to 20, one above 0.5 to 10, and a quiet release to the nearer one, 10. Past the
// farthest reached anchor the search stops there, so the camera cannot settle on a world beyond
// it.
void MenuCameraScript::prepareLerpToNextWorld()
{
    const float z = position().z;
    int above = 0;
    while (above < iCurrentWorldIndex && z > m_fZWorlds[above])
        ++above;
    const float upper = m_fZWorlds[above];
    const float lower = m_fZWorlds[std::max(above - 1, 0)];

    if (m_v3LastDelta.y < -c_flickThreshold) {
        m_fLerpToZ = upper;
    } else if (m_v3LastDelta.y > c_flickThreshold) {
        // Below the first world the old target stands; without one, the map would stay stretched.
        if (above > 0 || m_fLerpToZ == c_noTarget)
            m_fLerpToZ = lower;
    } else {
        m_fLerpToZ = std::abs(upper - z) < std::abs(lower - z) ? upper : lower;
    }
}

void MenuCameraScript::lerpToNextWorld()
{
    if (m_fLerpToZ != c_noTarget)
        setZ(blend(position().z, m_fLerpToZ, frameTime() * m_fLerpToNextWorldSpeed));
}

void MenuCameraScript::startShake()
{
    m_v3InitialPos = position();
    m_bShake = true;
}

void MenuCameraScript::stopShake() { m_bShake = false; }

// Each offset starts from the position saved by startShake, not from the current one, so the
// offsets do not add up to a drift.
void MenuCameraScript::shake(float m_fVal)
{
    trans().setPosition(m_v3InitialPos + showDice().insideUnitSphere() * m_fVal);
}

// Between anchors 0 and 10, a z of 4 blends their colours at 0.4. Below the first anchor and past
// the last, both indices are the same, so that world's colour stays.
void MenuCameraScript::adaptColorToZPos()
{
    const float z = position().z;
    const size_t passed = std::ranges::lower_bound(m_fZWorlds, z) - m_fZWorlds.begin();
    const size_t lower = passed > 0 ? passed - 1 : 0;
    const size_t upper = std::min(passed, m_fZWorlds.size() - 1);
    // There must be a colour for each anchor, as at() throws beyond the end.
    const std::vector<Color>& colors = m_adjustColorsToWorld->m_arWorldColors;
    if (const Handle<Camera> camera = Camera::main())
        camera->background
            = blend(colors.at(lower), colors.at(upper), unblend(m_fZWorlds[lower], m_fZWorlds[upper], z));
}

}
