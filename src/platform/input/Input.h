#pragma once

#include "platform/math/Math.h"

#include <deque>
#include <string>
#include <vector>

namespace tv {

struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, Escape, Text, Backspace };

    Kind kind = Kind::Move;
    /// Finger 0 is the pointer, and the primary mouse button is finger 0.
    int finger = 0;
    Vec2 position {0};
    float wheel = 0;
    std::string text {};
};

struct Touch {
    int finger = 0;
    Vec2 position {0};
    /// How far it moved in this frame, in pixels.
    Vec2 delta {0};
    /// The real time that `delta` took; 0 in the frame of the press.
    float deltaTime = 0;
    /// A touch is still listed in the frame of its release.
    bool released = false;
};

/// What the player did in this frame. Everything here holds from the frame's start to its end.
class Input {
public:
    bool pointerPressed() const { return m_pointerPressed; }
    /// Whether this frame's press was made once that frame had run. Events that pile up during a long frame are taken
    /// in one press or release a frame, so a press can come in well after the player made it.
    bool pointerPressedAfter(long frame) const { return m_pointerPressed && m_pointerPressMadeAfter >= frame; }
    bool pointerReleased() const { return m_pointerReleased; }
    Vec2 pointerPosition() const { return m_pointerPosition; }
    Vec2 pointerDelta() const;
    /// In the order of their fingers.
    const std::vector<Touch>& touches() const { return m_touches; }
    /// Positive away from the player.
    float wheel() const { return m_wheel; }
    /// Escape, or a phone's back key.
    bool escapePressed() const { return m_escapePressed; }
    /// UTF-8; a backspace is '\b'.
    const std::string& typedText() const { return m_typedText; }

    /// In pixels of the game's screen. A touch that starts outside it, on a bar, is not taken at all; one that starts
    /// inside may go on beyond it.
    void post(InputEvent event);
    /// Forgets every finger without a release, as when the app loses the screen.
    void cancelTouches();
    /// Takes in the posted events. A press and its release never share a frame: the rest waits for the next one.
    void beginFrame(float realFrameTime);

private:
    struct Posted {
        InputEvent event;
        /// The frame that had last run when the event came.
        long madeAfter = 0;
    };

    bool apply(const Posted& posted);
    bool applyTouch(const Posted& posted);

    std::deque<Posted> m_queue;
    std::vector<Touch> m_touches;
    Vec2 m_pointerPosition {0};
    std::string m_typedText;
    float m_wheel = 0;
    long m_pointerPressMadeAfter = 0;
    bool m_pointerPressed = false;
    bool m_pointerReleased = false;
    bool m_escapePressed = false;
};

Input& input();

}
