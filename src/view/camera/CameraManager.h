#pragma once

#include "core/BaseScript.h"
#include "platform/math/Curve.h"

namespace tv {

class Camera;
class KeyScript;
struct Touch;

/// Drives a level's camera. It follows a target from above and keeps it in the middle of the band of the screen that
/// no HUD covers; a drag sets it free, and the intro and the focus shots borrow it for a moment.
class CameraManager : public BaseScript, public SceneSingleton<CameraManager> {
public:
    enum class ZoomSpecialCase { ShufflerZoomOut, ShufflerZoomInterruption, None };
    /// Close on the target, the whole board, or a rectangle around some points and the avatar.
    enum class ZoomMode { ZoomIn, ZoomOut, ShovelZoomOut };
    enum class CamMode { Following, Free };

    /// Also the least height that any framing gives.
    static constexpr float c_fUsualCamHeight = 15;
    static constexpr float c_fZoomInOffset = 2;
    /// An unused place among the points given to `shovelZoomOut`.
    static constexpr Vec3 c_emptySlot = c_one;

    static void describe(Description<CameraManager>& d);

    Handle<Object> transPlayer() const { return m_transPlayer; }
    float fDPI() const { return m_fDPI; }
    /// A pan is under way, so its release is no tap.
    bool BDragging() const { return m_bDragging; }
    bool bIntro() const { return m_bIntro; }

    void setPlayer(Handle<Object> _transPlayer);
    void SetTarget(Handle<Object> _transTarget);
    void SetCamModeToFollowing() { ZoomIn(true); }

    void ZoomIn(bool _bTargetPlayer);
    void ZoomOut();
    void CenteredZoomOut();
    /// Picks the height at which both points and a margin fit on the screen.
    void makeSureToBeInScreen(Vec3 _v3Pos1, Vec3 _v3Pos2, float _fAdditionalOffset, float _fFOV);
    /// Frames the points and the avatar; while zoomed out, the points of earlier calls too.
    void shovelZoomOut(const std::vector<Vec3>& _arTargetPositions, bool _bShuffler);
    void removeShovelZoomOutPos(Vec3 _v3Pos);
    void startShake(float _fDuration, const Curve& _animCurve);

    void skipIntro();
    void endIntro();
    void focusOnExit(Handle<Object> _transExit);
    void focusOnKey(Handle<Object> _transKeyModel);
    /// Lingers on the key over its door until a tap or a short wait, then removes the key and lets play go on.
    void focusOnOpenedDoor(KeyScript& _keyScript);
    void endKey(Handle<Object> _transKey);

    void activateLoseButtons() { setLoseButtonsActive(true); }
    void deactivateLoseButtons() { setLoseButtonsActive(false); }
    /// A hook for reporting that a level was given up.
    void sendLoseCall() { }

    Handle<Camera> m_mainCam;
    Handle<Camera> m_uiCam;
    /// Whether a drag may set the camera free.
    bool m_bEnableFreeMode = true;
    ZoomSpecialCase m_eZoomSpecialCase = ZoomSpecialCase::None;

protected:
    void onCreate() override;

private:
    /// The smooth time of following once the intro is over.
    static constexpr float c_playSmoothTime = 0.2f;

    void onFirstFrame() override;
    void onLateFrame() override;

    void measureBandOffset();
    float pullBack() const { return m_fZOffset + m_fNotUICoveredOffset; }
    void zoomOutOver(Vec3 corner, Vec3 oppositeCorner, ZoomMode mode);
    void setLoseButtonsActive(bool active);

    void move();
    void shake();
    void follow();
    void turn();
    Quat pitchToward(Vec3 point) const;

    void freeOnDrag();
    void moveFreely();
    void pan(const Touch& touch);
    void glide();
    void keepOverBoard();
    void endFinishedDrag();

    Routine playIntro();
    Routine lingerOnDoor(Handle<Object> keyModel);
    void returnFrom(Handle<Object> subject);

    Handle<Object> m_goLoseButton1;
    Handle<Object> m_goLoseButton2;
    /// Stands in as the target when the camera frames an area.
    Handle<Object> m_transCamTarget;
    bool m_bEnableFollowingMode = true;
    bool m_bShowIntro = true;
    float m_fFollowingCamSmoothTime = 20;
    float m_fZoomOutOffset = 0;

    Handle<Camera> m_cam;
    Handle<Object> m_transPlayer;
    Handle<Object> m_transTarget;
    float m_fDPI = 0;
    ZoomMode m_eZoomMode = ZoomMode::ZoomIn;
    CamMode m_eCamMode = CamMode::Following;
    float m_fCurrentCamHeight = 0;
    Vec3 m_fTargetPos = c_zero;
    Vec3 m_fCurrentVelocity = c_zero;
    float m_fZOffset = 0;
    /// How far beyond the avatar the ground under the middle of the UI-free band lies, when zoomed in.
    float m_fNotUICoveredOffset = 0;
    std::vector<Vec3> m_lShovelZoomPositions;

    bool m_bShake = false;
    Vec3 m_v3InitialPos = c_zero;
    float m_fShakeDuration = 1;
    float m_fPassedTime = 0;
    Curve m_animCurveShake;

    bool m_bDragging = false;
    float m_fTouchVelocity = 0;
    Vec3 m_v3LastDirection = c_zero;
    /// 1 while a pan that moved the camera is under way.
    int m_iLastTouchCount = 0;

    bool m_bIntro = true;
    bool m_bSkip = false;
    /// The key models whose door shots have not ended yet.
    std::vector<Handle<Object>> m_doorShots;
};

}
