#pragma once

#include "platform/scene/Component.h"

namespace tv {

class UiText;

/// A component that writes to one text.
class DebugText : public Component {
public:
    static void describe(Description<DebugText>& d);

protected:
    Handle<UiText> m_text;
};

/// Shows whether the level is paused.
class TestTextBla : public DebugText {
    void onFrame() override;
};

/// Shows how the first finger moves, and the frame rate.
class DragDebugConsole : public DebugText {
    void onFrame() override;
};

/// Logs where its object faces, every frame.
class testegeg : public Component {
    void onFrame() override;
};

/// Cycles the target frame rate.
class ToggleFPS : public Component {
public:
    enum class FPSMode { FPS15, FPS30, FPS60, COUNT };

    static void describe(Description<ToggleFPS>& d);

    void toggle();
    void updateFPS();

private:
    void onFirstFrame() override { updateFPS(); }

    FPSMode m_eFPSMode = FPSMode::FPS30;
};

}
