#pragma once

#include "core/tweens/TweenBase.h"

namespace tv {

class UiImage;
class UiRect;

/// Slides a rectangle from where it stands at the first frame, by shares of the screen or of its parent.
class TweenRectAnchorPosition : public TweenBase {
public:
    static void describe(Description<TweenRectAnchorPosition>& d);

    void immediateToTarget();
    UiRect& rtTarget() const;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onTween() override;
    void onFinished() override;
    void measureSlide();
    void liftMetaUi();

    Handle<UiRect> m_rtTarget;
    float m_fYStart = 0;
    float m_fYTarget = 0;
    float m_fXStart = 0;
    float m_fXTarget = 0;
    bool m_bToTargetOnStart = false;
    /// The shares are of the parent rectangle.
    bool m_bLocalTODO = false;
    bool m_bDivideByCanvasScalerFactor = true;
    bool m_bMetaUI = false;

    float m_fDY = 0;
    float m_fDX = 0;
    Vec3 m_v3Start = c_zero;
    Vec3 m_v3Target = c_zero;
    bool m_bMeasured = false;
};

/// Moves its target between two rectangles, and can follow an end that moves.
class TweenRectPosition : public TweenBaseVectors {
public:
    static void describe(Description<TweenRectPosition>& d);

    Handle<UiRect> m_rtStart;
    Handle<UiRect> m_rtEnd;
    bool m_bLocal = false;
    bool m_bUpdateRTEndPos = false;

private:
    void onCreate() override;
    void onVectorTween() override;
    Vec3 placeOf(const UiRect& _rect) const;
};

class TweenUIImageFill : public TweenBase {
public:
    static void describe(Description<TweenUIImageFill>& d);

private:
    void onTween() override;

    Handle<UiImage> m_image;
    float m_fStartFill = 0;
    float m_fEndFill = 1;
};

}
