#pragma once

#include "platform/scene/Component.h"

// Small things that a designer puts on an object to adjust how it looks.
namespace tv {

class Light;
class Sprite;
class TrailRenderer;

/// Hangs its parent into the HUD's canvas and draws a trail over the UI.
class SetRenderLayer : public Component {
public:
    static void describe(Description<SetRenderLayer>& d);

private:
    void onFirstFrame() override;

    Handle<TrailRenderer> m_trailRenderer;
};

/// Fixes when the UI graphic on its object is drawn.
class SetRenderQueueIndex : public Component {
public:
    static void describe(Description<SetRenderQueueIndex>& d);

private:
    void onFirstFrame() override;

    int m_iIndex = 0;
};

/// Spins its object about the vertical axis.
class Rotate : public Component {
public:
    static void describe(Description<Rotate>& d);

private:
    void onFirstFrame() override;
    void onFrame() override;

    Vec3 angle = c_zero;
};

/// Lets a light flare only while its object is seen.
class LensFlareHelper : public Component {
public:
    static void describe(Description<LensFlareHelper>& d);

private:
    void onCreate() override;
    void onVisibilityChanged(bool visible) override;

    Handle<Light> m_light;
    const Sprite* m_flare = nullptr;
};

/// Lifts its object by a hair, so that overlapping flat copies do not flicker.
class ZFightFix : public Component {
public:
    static void describe(Description<ZFightFix>& d);

    void addRandomOffset();

private:
    void onFirstFrame() override { addRandomOffset(); }

    float m_fMinOffset = 0;
    float m_fMaxOffset = 0.01f;
};

/// Marks a light; it has no behaviour.
class GyroLight : public Component { };

}
