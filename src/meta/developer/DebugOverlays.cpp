/*
 * Small components for watching a running build: some write to a text or to the log every frame,
 * and one switches the target frame rate. `ToggleFPS` keeps its mode as an index into the table of
 * rates, and both the first frame and every toggle go through `updateFPS`, which applies it.
 */
#include "meta/developer/DebugOverlays.h"

#include "board/state/GameManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"

namespace tv {

TV_COMPONENT(DebugText, Component);
TV_COMPONENT(TestTextBla, DebugText);
TV_COMPONENT(DragDebugConsole, DebugText);
TV_COMPONENT(testegeg, Component);
TV_COMPONENT(ToggleFPS, Component);

/// In the order of `FPSMode`.
constexpr std::array c_frameRates {15, 30, 60};

void DebugText::describe(Description<DebugText>& d) { d.required("m_text", &DebugText::m_text); }

void TestTextBla::onFrame() { m_text->setText(GameManager::Instance()->bIsPaused() ? "True" : "False"); }

// A zero interval gives 0 instead of a division by zero. An interval of 0.02 gives 50.
static float rateOf(float interval) { return interval > 0 ? 1 / interval : 0; }

void DragDebugConsole::onFrame()
{
    // With no finger down there is no front element to read, so a default touch stands in.
    const Touch touch = input().touches().empty() ? Touch() : input().touches().front();
    const float moved = length(touch.delta);
    m_text->setText(fmt::format("velocity: {}\nmagnitude: {}\ndeltaTime: {}\nFPS: {}\nTouch FPS: {}",
        moved * touch.deltaTime, moved, touch.deltaTime, rateOf(frameTime()), rateOf(touch.deltaTime)));
}

void testegeg::onFrame()
{
    const Vec3 forward = object().forward();
    logInfo("({:.1f}, {:.1f}, {:.1f})", forward.x, forward.y, forward.z);
}

void ToggleFPS::describe(Description<ToggleFPS>& d)
{
    d.field("m_eFPSMode", &ToggleFPS::m_eFPSMode);
    d.operation("toggle", &ToggleFPS::toggle);
    d.operation("updateFPS", &ToggleFPS::updateFPS);
}

void ToggleFPS::toggle()
{
    // The table's size sets the cycle: from `FPS60`, (2 + 1) % 3 leads back to 0, `FPS15`.
    m_eFPSMode = static_cast<FPSMode>((static_cast<size_t>(m_eFPSMode) + 1) % c_frameRates.size());
    updateFPS();
}

void ToggleFPS::updateFPS()
{
    // `COUNT` is 3, one past the last rate, so it has to be replaced before it serves as an index.
    if (m_eFPSMode == FPSMode::COUNT)
        m_eFPSMode = FPSMode::FPS15;
    timing().targetFrameRate = c_frameRates[static_cast<size_t>(m_eFPSMode)];
}

}
