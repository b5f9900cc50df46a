#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <string>

namespace tv {

class UiRect;
class UiText;

/// A few words that rise over a place on the board and fade, such as the reason why a dig was refused.
class PlaceConverterPotionText : public Component {
public:
    static void describe(Description<PlaceConverterPotionText>& d);

    /// Creates one from the scene's template and starts it.
    static void show(Vec3 _v3Pos, const std::string& _strText, bool _bPlayErrorSound);
    void startMoving(Vec3 _v3Pos, const std::string& _strText, bool _bPlayErrorSound);

private:
    Routine rise();

    Handle<UiText> m_text;
    /// The rise, as a share of the screen's height.
    float m_fDistance = 0.1f;
    float _fMoveTime = 2;
    /// Opacity over its life.
    Curve m_animCurve;

    int pixelDistance = 0;
    Handle<UiRect> m_rectTrans;
    Vec3 m_v3Pos = c_zero;
};

}
