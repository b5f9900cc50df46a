/*
 * Adjusts how single objects look, through small components that share no state and do not call
 * one another. Rotate works in every frame and LensFlareHelper on changes of visibility, while the
 * layer, the draw queue and the small lift are set in the first frame.
 */
#include "view/look/LookAdjusters.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"

namespace tv {

namespace {
    constexpr float c_spinDegreesPerSecond = 100;
}

TV_COMPONENT(SetRenderLayer, Component);
TV_COMPONENT(SetRenderQueueIndex, Component);
TV_COMPONENT(Rotate, Component);
TV_COMPONENT(LensFlareHelper, Component);
TV_COMPONENT(ZFightFix, Component);
TV_COMPONENT(GyroLight, Component);

void SetRenderLayer::describe(Description<SetRenderLayer>& d)
{
    d.required("m_trailRenderer", &SetRenderLayer::m_trailRenderer);
}

void SetRenderLayer::onFirstFrame()
{
    // Moves the parent with this object under it, so there must be a parent, and an object named
    // Canvas in the scene.
    object().parent()->setParent(world().findByName("Canvas"));
    m_trailRenderer->sortingLayer = Drawable::c_inFrontOfUi;
}

void SetRenderQueueIndex::describe(Description<SetRenderQueueIndex>& d)
{
    d.field("m_iIndex", &SetRenderQueueIndex::m_iIndex);
}

void SetRenderQueueIndex::onFirstFrame() { object().get<UiGraphic>()->material.queue = m_iIndex; }

void Rotate::describe(Description<Rotate>& d) { d.state("angle", &Rotate::angle); }

void Rotate::onFirstFrame() { angle = eulerOf(object().rotation()); }

void Rotate::onFrame()
{
    // The angles are kept here rather than read back, as a rotation can yield other, equal Euler
    // angles. At 100 degrees a second a full turn takes 3.6 seconds.
    angle.y += c_spinDegreesPerSecond * frameTime();
    object().setRotation(rotationFromEuler(angle));
}

void LensFlareHelper::describe(Description<LensFlareHelper>& d)
{
    d.required("m_light", &LensFlareHelper::m_light);
    d.state("m_flare", &LensFlareHelper::m_flare);
}

void LensFlareHelper::onCreate()
{
    // Kept before the watch begins: hiding clears the light's flare, and this copy brings it back.
    m_flare = m_light->flare;
    watchVisibility();
}

void LensFlareHelper::onVisibilityChanged(bool visible) { m_light->flare = visible ? m_flare : nullptr; }

void ZFightFix::describe(Description<ZFightFix>& d)
{
    d.field("m_fMinOffset", &ZFightFix::m_fMinOffset);
    d.field("m_fMaxOffset", &ZFightFix::m_fMaxOffset);
    d.operation("addRandomOffset", &ZFightFix::addRandomOffset);
}

void ZFightFix::addRandomOffset()
{
    // Adds to the current height, so repeated calls pile up.
    object().setPosition(position() + c_up * showDice().range(m_fMinOffset, m_fMaxOffset));
}

}
