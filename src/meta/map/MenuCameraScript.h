#pragma once

#include "core/BaseScript.h"

#include <limits>
#include <string>

namespace tv {

class AdjustColorsToWorld;
class Assets;

/// The world map's camera. It travels along z between one anchor for each world: it follows drags, stretches like a
/// rubber band past the worlds that have been reached, and glides to an anchor when let go.
class MenuCameraScript : public BaseScript, public SceneSingleton<MenuCameraScript> {
public:
    enum class CamMoveState { Drag, ToZMin, ToZMax, NoDrag };

    static void describe(Description<MenuCameraScript>& d);

    /// Makes that level's world the farthest that can be reached, and jumps or glides there.
    void camFocusOnLevel(int _iID, bool _bLerp);
    void dragBegin();
    /// In pixels.
    void drag(Vec3 _v3Delta);
    void dragEnd();
    void startShake();
    void stopShake();
    void shake(float m_fVal);
    void lerpToNextWorld();

protected:
    void onCreate() override;

private:
    static constexpr float c_noTarget = std::numeric_limits<float>::lowest();

    void onFrame() override;
    void updateCamPos(Vec3 delta);
    void prepareLerpToNextWorld();
    void adaptColorToZPos();
    void setZ(float z);
    std::string findFault(Assets&) const;

    std::vector<float> m_fZWorlds;
    Handle<AdjustColorsToWorld> m_adjustColorsToWorld;
    /// Units for a drag of the screen's height.
    float m_fSpeed = 15;
    float m_fZMin = -4;
    float m_fLerpToNextWorldSpeed = 5;
    Vec3 m_v3LastDelta = c_zero;
    Vec3 m_v3InitialPos = c_zero;
    bool m_bShake = false;
    float m_fLerpToZ = c_noTarget;
    int iCurrentWorldIndex = 0;
    CamMoveState m_eCamMoveState = CamMoveState::NoDrag;
};

}
