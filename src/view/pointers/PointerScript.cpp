/*
 * Places and turns an arrow on the screen so that it points at a target, and shows it only while
 * the target lies outside the free band. After setTarget, onLateFrame does the work and calls show
 * or hide, which meet in switchTo. The band's heights come from the ArrowsManager singleton, which
 * must exist by then.
 */
#include "view/pointers/PointerScript.h"

#include "core/Helpers.h"
#include "core/tweens/TransformTweens.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Graphics.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

namespace {
    /// A pointer keeps this share inside the band's edges.
    constexpr float c_inset = 0.02f;
}

Quat screenRotationToward(Vec2 direction)
{
    // The angle does not tell left from right, so directions to the right are mirrored: straight
    // right is 90 degrees from up and becomes 270, straight left stays 90.
    const float angle = angleBetween(c_up, {direction, 0});
    return rotationAbout(c_forward, direction.x > 0 ? 360 - angle : angle);
}

TV_COMPONENT(PointerScript, Component);

void PointerScript::describe(Description<PointerScript>& d)
{
    d.required("m_rectTransform", &PointerScript::m_rectTransform);
    d.required("m_image", &PointerScript::m_image);
    d.required("m_twEnlarge", &PointerScript::m_twEnlarge);
    d.required("m_twShrink", &PointerScript::m_twShrink);
    d.state("m_transTarget", &PointerScript::m_transTarget);
    d.state("m_bVisible", &PointerScript::m_bVisible);
}

void PointerScript::setTarget(Handle<Object> _trans, Color _color)
{
    m_transTarget = _trans;
    m_image->color = _color;
}

void PointerScript::show() { switchTo(true, *m_twEnlarge); }

void PointerScript::hide() { switchTo(false, *m_twShrink); }

void PointerScript::switchTo(bool visible, TweenScale& tween)
{
    // onLateFrame asks in every frame; without this return the tween would be played anew each
    // time.
    if (std::exchange(m_bVisible, visible) == visible)
        return;
    // Both stop first, so that they never scale the arrow against each other.
    m_twShrink->pause();
    m_twEnlarge->pause();
    tween.play();
}

void PointerScript::onLateFrame()
{
    if (!m_transTarget) {
        hide();
        return;
    }
    const Vec2 target = CoordConvertHelper::worldToScreen(m_transTarget->position());
    const float width = screen().size().x;
    const float bottom = ArrowsManager::Instance()->m_fMinHeight * screen().size().y;
    const float top = ArrowsManager::Instance()->m_fMaxHeight * screen().size().y;
    if (target.x > 0 && target.x < width && target.y > bottom && target.y < top)
        hide();
    else
        show();

    // On a screen of 1000 by 2000 with a band from 0.1 to 0.9, low is (20, 204) and high is (980,
    // 1764). A target at (1500, 1000) puts the arrow at (980, 1000).
    const Vec2 low {c_inset * width, (1 + c_inset) * bottom};
    const Vec2 high = (1 - c_inset) * Vec2(width, top);
    const Vec2 center(screen().width / 2, screen().height / 2);
    m_rectTransform->object().setPosition({glm::clamp(target, low, high), 0});
    // Uses the target's true place, not the clamped one, so the arrow shows the direction as seen
    // from the screen's center.
    m_rectTransform->object().setRotation(screenRotationToward(target - center));
}

}
