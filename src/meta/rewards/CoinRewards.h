#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <string>

namespace tv {

class AddMetaAPScript;
class Assets;
class CommandPlayTween;
class UiImage;
class UiRect;

/// The win panel's row of images, one for each point of leftover energy. A black one has been counted, in this win or
/// an earlier one. An index beyond the row stands for its last image.
class CoinRewards : public Component {
public:
    static void describe(Description<CoinRewards>& d);

    /// Keeps the level's best, and returns by how much `_iReward` beats it.
    int reward(int _iReward);
    void colorizeBlack(int _iIndex);
    void revealReward(int _iIndex, AddMetaAPScript& _addMetaAP);
    Routine revealProcess(int _iIndex, Handle<AddMetaAPScript> _addMetaAP);
    Vec3 imagePosition(int index) const;

private:
    size_t slotOf(int index) const;
    std::string findFault(Assets&) const;

    std::vector<Handle<UiImage>> m_imageCoinRewards;
    std::vector<Handle<CommandPlayTween>> m_imageCoinBGs;
    std::vector<Handle<UiImage>> m_imageCoinEffects;
    Handle<UiRect> _rtSlider;
    Curve m_animCurve;
    int m_iMaxReward = 0;
};

}
