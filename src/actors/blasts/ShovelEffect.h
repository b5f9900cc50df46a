#pragma once

#include "core/BaseScript.h"

namespace tv {

class FollowCamScript;
class TileScript;

/// A shovel that waits, flies to a tile and digs it away. Its template decides how long it stays afterwards.
class ShovelEffect : public BaseScript {
public:
    static void describe(Description<ShovelEffect>& d);

    void setTargetAndStartDelayed(Vec3 _v3Pos, float _fDelay, Handle<TileScript> _tileScript);

private:
    void onFrame() override;
    void land();

    float m_fDuration = 0.3f;
    Handle<TileScript> m_tileScript;
    Handle<FollowCamScript> m_followCamScript;
    Vec3 m_v3StartPos = c_zero;
    Vec3 m_v3TargetPos = c_zero;
    bool m_bFly = false;
    float m_fPassedTime = 0;
};

}
