/*
 * Three tweens that put the curve value to use on screen: one slides a rectangle by a measured
 * offset, one moves an object between two rectangles, one fills an image. The slide fixes its two
 * places once, in measureSlide, and whatever needs them calls that first. The move between
 * rectangles reads its places at creation and can read the end again after each step.
 */
#include "core/tweens/UiTweens.h"

#include "core/Helpers.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Graphics.h"

namespace tv {

TV_COMPONENT(TweenRectAnchorPosition, TweenBase);
TV_COMPONENT(TweenRectPosition, TweenBaseVectors);
TV_COMPONENT(TweenUIImageFill, TweenBase);

constexpr float c_metaUiLift = 0.05f;

void TweenRectAnchorPosition::describe(Description<TweenRectAnchorPosition>& d)
{
    d.field("m_rtTarget", &TweenRectAnchorPosition::m_rtTarget);
    d.field("m_fYStart", &TweenRectAnchorPosition::m_fYStart);
    d.field("m_fYTarget", &TweenRectAnchorPosition::m_fYTarget);
    d.field("m_fXStart", &TweenRectAnchorPosition::m_fXStart);
    d.field("m_fXTarget", &TweenRectAnchorPosition::m_fXTarget);
    d.field("m_bToTargetOnStart", &TweenRectAnchorPosition::m_bToTargetOnStart);
    d.field("m_bLocalTODO", &TweenRectAnchorPosition::m_bLocalTODO);
    d.field("m_bDivideByCanvasScalerFactor", &TweenRectAnchorPosition::m_bDivideByCanvasScalerFactor);
    d.field("m_bMetaUI", &TweenRectAnchorPosition::m_bMetaUI);
    d.state("m_fDY", &TweenRectAnchorPosition::m_fDY);
    d.state("m_fDX", &TweenRectAnchorPosition::m_fDX);
    d.state("m_v3Start", &TweenRectAnchorPosition::m_v3Start);
    d.state("m_v3Target", &TweenRectAnchorPosition::m_v3Target);
    d.operation("immediateToTarget", &TweenRectAnchorPosition::immediateToTarget);
}

// Without a rectangle set in the data, this is valid only after onCreate has looked one up.
UiRect& TweenRectAnchorPosition::rtTarget() const { return *m_rtTarget; }

void TweenRectAnchorPosition::onCreate()
{
    TweenBase::onCreate();
    if (!m_rtTarget)
        m_rtTarget = object().get<UiRect>();
}

void TweenRectAnchorPosition::onFirstFrame()
{
    // Measuring comes before the lift so that the start does not contain it. The jump comes before
    // it too, because it sets the whole position and would wipe the lift out.
    measureSlide();
    if (m_bToTargetOnStart)
        immediateToTarget();
    liftMetaUi();
}

/// Once, at the first frame or at the first use before it: a panel may be activated and slid in one call.
void TweenRectAnchorPosition::measureSlide()
{
    // Later calls must change nothing: once the slide has moved the rectangle, its position is no
    // longer the start.
    if (std::exchange(m_bMeasured, true))
        return;
    m_fDY = m_fYTarget - m_fYStart;
    m_fDX = m_fXTarget - m_fXStart;

    const Object& target = m_rtTarget->object();
    // Only the difference between the shares counts. Y from 0 to 1 on a screen 720 high gives 720,
    // and a scale factor of 2 makes that 360 above the start. With m_bLocalTODO the target needs a
    // parent that has a UiRect.
    const Vec2 reference = m_bLocalTODO ? target.parent()->get<UiRect>()->size() : screen().size();
    Vec2 offset = reference * Vec2(m_fDX, m_fDY);
    if (m_bDivideByCanvasScalerFactor)
        offset /= CanvasScalerHelper::fScaleFactor();
    m_v3Start = target.localPosition();
    m_v3Target = m_v3Start + Vec3(offset, 0);
}

// Leaves the tween's time alone, so a play from time zero still sets out from the start place.
void TweenRectAnchorPosition::immediateToTarget()
{
    measureSlide();
    m_rtTarget->object().setLocalPosition(m_v3Target);
}

void TweenRectAnchorPosition::onTween()
{
    measureSlide();
    m_rtTarget->object().setLocalPosition(blend(m_v3Start, m_v3Target, fVal()));
}

void TweenRectAnchorPosition::onFinished()
{
    // Each step writes a position without the lift, so it is added again on arrival. A run that
    // ends back at the start gets none.
    if (nearlyEqual(m_rtTarget->object().localPosition(), m_v3Target))
        liftMetaUi();
}

void TweenRectAnchorPosition::liftMetaUi()
{
    Object& target = m_rtTarget->object();
    // Adds to the present position: two calls with no new position set between them would lift
    // twice.
    if (m_bMetaUI)
        target.setLocalPosition(target.localPosition() + c_up * c_metaUiLift);
}

void TweenRectPosition::describe(Description<TweenRectPosition>& d)
{
    d.field("m_rtStart", &TweenRectPosition::m_rtStart);
    d.field("m_rtEnd", &TweenRectPosition::m_rtEnd);
    d.field("m_bLocal", &TweenRectPosition::m_bLocal);
    d.field("m_bUpdateRTEndPos", &TweenRectPosition::m_bUpdateRTEndPos);
}

Vec3 TweenRectPosition::placeOf(const UiRect& _rect) const
{
    // Must read in the same space in which onVectorTween writes, so m_bLocal decides both.
    return m_bLocal ? _rect.object().localPosition() : _rect.position();
}

void TweenRectPosition::onCreate()
{
    // The ends are read before the base class runs, since it copies m_v3Start into the current
    // value and may apply it at once. A missing rectangle leaves the vector from the data in
    // force.
    if (m_rtStart)
        m_v3Start = placeOf(*m_rtStart);
    if (m_rtEnd)
        m_v3End = placeOf(*m_rtEnd);
    TweenBaseVectors::onCreate();
}

void TweenRectPosition::onVectorTween()
{
    if (m_bLocal)
        m_transTarget->setLocalPosition(v3Val());
    else
        m_transTarget->setPosition(v3Val());
    // Read after the move, so a shifted end takes effect with the next step.
    if (m_bUpdateRTEndPos && m_rtEnd)
        m_v3End = placeOf(*m_rtEnd);
}

void TweenUIImageFill::describe(Description<TweenUIImageFill>& d)
{
    d.required("m_image", &TweenUIImageFill::m_image);
    d.field("m_fStartFill", &TweenUIImageFill::m_fStartFill);
    d.field("m_fEndFill", &TweenUIImageFill::m_fEndFill);
}

void TweenUIImageFill::onTween()
{
    // A start fill above the end fill empties the image instead of filling it.
    if (m_image)
        m_image->setFillAmount(blend(m_fStartFill, m_fEndFill, fVal()));
}

}
