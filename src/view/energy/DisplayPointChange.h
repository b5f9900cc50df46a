#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Template;

/// The one way in which energy is spent or gained during play: each point flies between the bars and the board.
class DisplayPointChange : public Component, public SceneSingleton<DisplayPointChange> {
public:
    static void describe(Description<DisplayPointChange>& d);

    /// Each point counts only when its particle reaches the bars.
    void ShowIncrease(int _iValue, Vec3 _v3Pos);
    /// The points are gone when this returns. After a win only green batteries, those of the reward, still leave.
    void ShowDecrease(int _iValue, Vec3 _v3Pos, bool _bGreenMat);
    /// The points that are still on their way.
    int iExpectedIncrease() const { return m_iExpectedIncrease; }

private:
    void onCreate() override { m_instance = this; }

    const Template* energyChangePrefab = nullptr;
    const Template* batteryToActionPrefab = nullptr;
    int m_iExpectedIncrease = 0;
};

}
