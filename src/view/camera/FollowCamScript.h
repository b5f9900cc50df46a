#pragma once

#include "core/BaseScript.h"

namespace tv {

class Camera;
class UiRect;

/// A small camera that shows a travelling object in a framed inset for as long as it is out of sight. It removes
/// itself once the journey is over.
class FollowCamScript : public BaseScript {
public:
    static void describe(Description<FollowCamScript>& d);

    void init(Handle<Object> _trans);
    /// The journey ended at that point.
    void onArrowDeath(Vec3 _v3NewTarget, bool _bRemoveFromShovelZoomOutTargets);

protected:
    void onCreate() override;

private:
    void onLateFrame() override;

    bool endedOnArrow() const;
    void placeInset(Vec2 viewportPoint);
    Routine lingerThenRemove();
    void remove();

    Handle<Object> m_goCanvasBG;
    Handle<UiRect> m_rtBorder;

    Handle<Object> m_transTarget;
    Handle<Camera> m_camera;
    float m_fWidth = 0;
    float m_fHeight = 0;
    Vec3 m_v3LastWorldPos = c_zero;
    bool m_bRemoveFromShovelZoomOutTargets = false;
    Vec3 m_v3ShovelZoomOutPos = c_zero;
    bool m_bRemove = false;
};

}
