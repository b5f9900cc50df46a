/*
 * Turns the progress value of `TweenBase`, `fVal()`, into a volume, a colour, a light's intensity
 * or a line's width. Each class overrides `onTween` to write its property afresh from that value,
 * so no step depends on the one before. The volume tween scales a level captured at creation; the
 * others blend between two set ends.
 */
#include "core/tweens/EffectTweens.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"

namespace tv {

TV_COMPONENT(TweenAudioVolume, TweenBase);
TV_COMPONENT(TweenColor, TweenBase);
TV_COMPONENT(TweenLightIntensity, TweenBase);
TV_COMPONENT(TweenLineRendererWidth, TweenBase);

void TweenAudioVolume::describe(Description<TweenAudioVolume>& d)
{
    d.required("m_audioSource", &TweenAudioVolume::m_audioSource);
    d.field("m_bStopClipWhenSilent", &TweenAudioVolume::m_bStopClipWhenSilent);
    d.state("m_fVolume", &TweenAudioVolume::m_fVolume);
    d.operation("mute", &TweenAudioVolume::mute);
    d.operation("unmute", &TweenAudioVolume::unmute);
}

void TweenAudioVolume::onCreate()
{
    TweenBase::onCreate();
    // The source's own volume becomes the full level: with 0.8 here, a value of 0.5 gives 0.4.
    // Volume changes made elsewhere later are overwritten by the next step.
    m_fVolume = m_audioSource->volume();
}

void TweenAudioVolume::onTween() { m_audioSource->setVolume(fVal() * m_fVolume); }

void TweenAudioVolume::onFinished()
{
    // The exact comparison works because a value of 0 makes the product in `onTween` exactly 0. A
    // tween that ends at any audible volume leaves the clip playing.
    if (m_bStopClipWhenSilent && m_audioSource->volume() == 0)
        m_audioSource->stop();
}

void TweenAudioVolume::mute()
{
    // In reverse, time runs down to 0, so 0 is already the end. `unmute` mirrors this: forward,
    // the end is the full duration.
    setReverse();
    setPassedTime(0);
}

void TweenAudioVolume::unmute()
{
    setForward();
    setPassedTime(m_fDuration);
}

void TweenColor::describe(Description<TweenColor>& d)
{
    d.field("m_color1", &TweenColor::m_color1);
    d.field("m_color2", &TweenColor::m_color2);
    d.field("m_graphic", &TweenColor::m_graphic);
    d.field("m_renderer", &TweenColor::m_renderer);
}

void TweenColor::onTween()
{
    const Color color = blend(m_color1, m_color2, fVal());
    // Both targets are optional and independent, so one tween can colour a graphic and a renderer
    // together.
    if (m_graphic)
        m_graphic->color = color;
    if (m_renderer)
        m_renderer->material.color = color;
}

void TweenLightIntensity::describe(Description<TweenLightIntensity>& d)
{
    d.required("m_light", &TweenLightIntensity::m_light);
    d.field("m_fStart", &TweenLightIntensity::m_fStart);
    d.field("m_fTarget", &TweenLightIntensity::m_fTarget);
    d.field("m_bSetToStartValueOnBegin", &TweenLightIntensity::m_bSetToStartValueOnBegin);
}

void TweenLightIntensity::onCreate()
{
    TweenBase::onCreate();
    // Gives the light its start value at creation instead of leaving the scene's intensity in
    // place until the first step.
    if (m_bSetToStartValueOnBegin)
        m_light->intensity = m_fStart;
}

void TweenLightIntensity::onTween()
{
    if (m_light)
        m_light->intensity = blend(m_fStart, m_fTarget, fVal());
}

void TweenLineRendererWidth::describe(Description<TweenLineRendererWidth>& d)
{
    d.required("m_lineRenderer", &TweenLineRendererWidth::m_lineRenderer);
    d.field("m_fMinWidth", &TweenLineRendererWidth::m_fMinWidth);
    d.field("m_fMaxWidth", &TweenLineRendererWidth::m_fMaxWidth);
}

void TweenLineRendererWidth::onTween()
{
    // Both ends get the same width, so the line does not taper.
    if (m_lineRenderer)
        m_lineRenderer->startWidth = m_lineRenderer->endWidth = blend(m_fMinWidth, m_fMaxWidth, fVal());
}

}
