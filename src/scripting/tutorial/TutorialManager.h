#pragma once

#include "platform/scene/Event.h"

#include <string>

namespace tv {

class Command;
class UiImage;
class UiRect;
class UiText;

/// The tutorial overlay: one text at a time, a line that points at a cell or a part of the HUD, and a tap to go on.
class TutorialManager : public Component, public SceneSingleton<TutorialManager> {
public:
    enum class TapToContinueMode { None, PauseUntilTap, NoPauseUntilTap };
    /// Whether a target is a ground point (x, z) or a pixel.
    enum class CoordinatesMode { World, Screen };
    using TutorialManagerEvents = Event<>;

    static void describe(Description<TutorialManager>& d);

    /// A text is on the screen.
    bool bActive() const;

    void activateTutorialToWorldPos(
        const std::string& _strText, Vec2 _v2TargetPos, TapToContinueMode _eTapToContinueMode);
    /// `_v3UIPos` is a world point of a canvas that stands before the UI camera.
    void activateTutorialToUIPos(const std::string& _strText, Vec3 _v3UIPos, TapToContinueMode _eTapToContinueMode);
    void activateTutorialNoPointer(const std::string& _strText, TapToContinueMode _eTapToContinueMode);
    /// Follows a rectangle of an overlay canvas.
    void activateTutorialToScreenPosUpdateEachFrame(
        const std::string& _strText, Handle<UiRect> _rectTrans, TapToContinueMode _eTapToContinueMode);
    void deactivateTutorial();

    /// Puts a shown text away while the intro or the lose panel has the screen.
    void Hide();
    void Show();
    /// Fits the ring round a UI element of that size in pixels. Ground targets take a cell's size by themselves.
    void fitRingTo(Vec2 pixels) { m_v2TargetPixels = pixels; }
    /// It runs once, at the next closing tap.
    void setCmdAfterTapped(Handle<Command> _cmdAfterTapped) { m_cmdAfterTapped = _cmdAfterTapped; }

    /// Raised after each closing tap.
    static inline TutorialManagerEvents evOnTap;
    /// Whether closing the text gives its part of the screen back to the UI-free band.
    bool m_bChangeMinHeightOnDeactivate = true;

private:
    void onCreate() override { m_instance = this; }

    void activate(const std::string& text, TapToContinueMode mode, bool withPointer);
    void showCanvas();
    void startPointing(Vec2 target, CoordinatesMode coordinates);
    Routine keepPointing(CoordinatesMode coordinates);
    Routine follow(Handle<UiRect> target);
    void pointAt(Vec2 pixel);
    /// The ring round the target, in pixels: it fits the target and stays wholly on the screen.
    Rect ringAround(Vec2 pixel) const;
    /// How far the ground cell under the target reaches on the screen, in pixels.
    Vec2 cellPixels() const;

    void startTapWait();
    void stopTapWait();
    void stopTapDelay();
    Routine waitForTap();
    Routine delayTaps();

    Handle<Object> m_goCanvas;
    Handle<UiText> m_text;
    Handle<UiRect> m_transPointer;
    Handle<UiRect> m_transPointerArrow;
    Handle<UiRect> m_transTextBoxPanel;
    Handle<UiImage> m_imageContinue;
    // The drawn parts of the pointer: a stroke inside the line, and a ring and a tip that belong to the head.
    Handle<UiRect> m_transStroke;
    Handle<UiRect> m_transRing;
    Handle<UiRect> m_transTip;

    Vec2 m_v2TargetPos {0};
    /// The size of a UI target; zero for a ground target.
    Vec2 m_v2TargetPixels {0};
    bool m_bWaitForTapDelay = false;
    /// Only a press made after this frame closes the text.
    long m_iTapDelayEndFrame = 0;
    bool m_bHidden = false;
    Handle<Command> m_cmdAfterTapped;
    TapToContinueMode m_eTapToContinueMode = TapToContinueMode::None;
    RoutineSlot m_tapWait;
    RoutineSlot m_tapDelay;
};

}
