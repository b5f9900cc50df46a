/*
 * Declares the tweens that drive a single property of a component they hold by handle. Playing,
 * direction and timing stay in `TweenBase`; the classes here add only their ends and the write to
 * the property.
 */
#pragma once

#include "core/tweens/TweenBase.h"

// Tweens of volume, colour, light and line width.
namespace tv {

class AudioSource;
class Drawable;
class Light;
class LineRenderer;
class UiGraphic;

/// Scales the volume that its source had at creation.
class TweenAudioVolume : public TweenBase {
public:
    static void describe(Description<TweenAudioVolume>& d);

    /// Both jump to an end and stay idle there.
    void mute();
    void unmute();

    Handle<AudioSource> m_audioSource;

private:
    void onCreate() override;
    void onTween() override;
    void onFinished() override;

    // Applies only when a tween finishes at volume 0.
    bool m_bStopClipWhenSilent = true;
    // The volume that counts as full, read from the source in `onCreate`.
    float m_fVolume = 0;
};

class TweenColor : public TweenBase {
public:
    static void describe(Description<TweenColor>& d);

    // The colour at value 0; `m_color2` is the one at value 1.
    Color m_color1;
    Color m_color2;

    Handle<UiGraphic> m_graphic;

private:
    void onTween() override;
    Handle<Drawable> m_renderer;
};

class TweenLightIntensity : public TweenBase {
public:
    static void describe(Description<TweenLightIntensity>& d);

private:
    void onCreate() override;
    void onTween() override;

    Handle<Light> m_light;
    float m_fStart = 0;
    float m_fTarget = 1;
    // When false, the light keeps its own intensity until the first step.
    bool m_bSetToStartValueOnBegin = false;
};

class TweenLineRendererWidth : public TweenBase {
public:
    static void describe(Description<TweenLineRendererWidth>& d);

private:
    void onTween() override;

    Handle<LineRenderer> m_lineRenderer;
    float m_fMinWidth = 0;
    float m_fMaxWidth = 1;
};

}
