#pragma once

#include "platform/scene/Component.h"

namespace tv {

class TweenScale;
class UiImage;
class UiRect;

/// The turn about the screen's axis that makes a picture's top point that way.
Quat screenRotationToward(Vec2 direction);

/// An arrow at the edge of the UI-free band that points at its target, and shrinks away while that is in view.
class PointerScript : public Component {
public:
    static void describe(Description<PointerScript>& d);

    void setTarget(Handle<Object> _trans, Color _color);
    void show();
    void hide();

    Handle<UiImage> m_image;

private:
    void onLateFrame() override;
    void switchTo(bool visible, TweenScale& tween);

    Handle<UiRect> m_rectTransform;
    Handle<TweenScale> m_twEnlarge;
    Handle<TweenScale> m_twShrink;
    Handle<Object> m_transTarget;
    bool m_bVisible = false;
};

}
