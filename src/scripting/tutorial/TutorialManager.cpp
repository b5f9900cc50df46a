/*
 * Shows a text over the game, points at its target every frame and waits for the tap that closes
 * it. An activation opens the canvas, resets the options, stops the routines of the text before
 * and then starts its own, so pointing and per-text settings must come after it. The pointing
 * reads the shared target position and size anew each frame, which lets another routine move the
 * target. Hiding keeps the text, its mode and its command for a later showing.
 */
#include "scripting/tutorial/TutorialManager.h"

#include "board/state/GameManager.h"
#include "core/Helpers.h"
#include "core/commands/Command.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Graphics.h"
#include "view/camera/CameraManager.h"
#include "view/pointers/ArrowsManager.h"
#include "view/pointers/PointerScript.h"

namespace tv {

namespace {
    /// Keeps a player who is tapping away from closing a text unread.
    constexpr float c_tapDelay = 0.5f;

    /// Room between the ring and what it rings, and between the ring and the screen's edge, in UI units.
    constexpr float c_ringMargin = 7;
    constexpr float c_ringInset = 3;
    /// How far the stroke reaches into the tip, as a share of the tip's length, so that the two read as one arrow.
    constexpr float c_strokeIntoTip = 0.35f;

    GameManager& game() { return *GameManager::Instance(); }

    /// From the middle of a rounded rectangle along `direction` (of length 1) to its edge.
    float reachToEdge(Vec2 halfSize, float radius, Vec2 direction)
    {
        const Vec2 along = glm::abs(direction);
        // A direction along an axis never meets the sides it runs along; infinity leaves the
        // choice to the other side and avoids a division by zero.
        const float toBox
            = std::min(along.x > 0 ? halfSize.x / along.x : INFINITY, along.y > 0 ? halfSize.y / along.y : INFINITY);
        const Vec2 hit = toBox * along;
        const Vec2 corner = halfSize - radius;
        // On the straight part of a side the distance to the box is right. Beyond it the ray
        // leaves through a corner's arc, and the larger root of the circle's equation gives the
        // distance: half sizes of 50 with a radius of 50 put the arc's centre at 0, so a diagonal
        // ray gets 50 instead of the box's 70.7.
        if (hit.x <= corner.x || hit.y <= corner.y)
            return toBox;
        const float towardCorner = dot(along, corner);
        return towardCorner
            + std::sqrt(std::max(towardCorner * towardCorner - dot(corner, corner) + radius * radius, 0.0f));
    }
    CameraManager& camera() { return *CameraManager::Instance(); }
    void setBandBottom(float height) { ArrowsManager::Instance()->m_fMinHeight = height; }
}

TV_COMPONENT(TutorialManager, Component);

void TutorialManager::describe(Description<TutorialManager>& d)
{
    d.required("m_goCanvas", &TutorialManager::m_goCanvas);
    d.required("m_text", &TutorialManager::m_text);
    d.required("m_transPointer", &TutorialManager::m_transPointer);
    d.required("m_transPointerArrow", &TutorialManager::m_transPointerArrow);
    d.required("m_transTextBoxPanel", &TutorialManager::m_transTextBoxPanel);
    d.required("m_imageContinue", &TutorialManager::m_imageContinue);
    d.required("m_transStroke", &TutorialManager::m_transStroke);
    d.required("m_transRing", &TutorialManager::m_transRing);
    d.required("m_transTip", &TutorialManager::m_transTip);
    d.state("m_v2TargetPos", &TutorialManager::m_v2TargetPos);
    d.state("m_bWaitForTapDelay", &TutorialManager::m_bWaitForTapDelay);
    d.state("m_bHidden", &TutorialManager::m_bHidden);
    d.state("m_cmdAfterTapped", &TutorialManager::m_cmdAfterTapped);
    d.state("m_eTapToContinueMode", &TutorialManager::m_eTapToContinueMode);
    d.state("m_bChangeMinHeightOnDeactivate", &TutorialManager::m_bChangeMinHeightOnDeactivate);
    d.operation("deactivateTutorial", &TutorialManager::deactivateTutorial);
    d.operation("setCmdAfterTapped", &TutorialManager::setCmdAfterTapped);
    d.operation("Hide", &TutorialManager::Hide);
    d.operation("Show", &TutorialManager::Show);
}

bool TutorialManager::bActive() const { return m_goCanvas->isActiveInScene(); }

void TutorialManager::activateTutorialToWorldPos(
    const std::string& _strText, Vec2 _v2TargetPos, TapToContinueMode _eTapToContinueMode)
{
    activate(_strText, _eTapToContinueMode, true);
    startPointing(_v2TargetPos, CoordinatesMode::World);
}

void TutorialManager::activateTutorialToUIPos(
    const std::string& _strText, Vec3 _v3UIPos, TapToContinueMode _eTapToContinueMode)
{
    activate(_strText, _eTapToContinueMode, true);
    startPointing(camera().m_uiCam->worldToScreen(_v3UIPos), CoordinatesMode::Screen);
}

void TutorialManager::activateTutorialNoPointer(const std::string& _strText, TapToContinueMode _eTapToContinueMode)
{
    activate(_strText, _eTapToContinueMode, false);
}

void TutorialManager::activateTutorialToScreenPosUpdateEachFrame(
    const std::string& _strText, Handle<UiRect> _rectTrans, TapToContinueMode _eTapToContinueMode)
{
    activate(_strText, _eTapToContinueMode, true);
    startPointing(_rectTrans->position(), CoordinatesMode::Screen);
    start(follow(_rectTrans));
}

void TutorialManager::activate(const std::string& text, TapToContinueMode mode, bool withPointer)
{
    camera().ZoomIn(true);
    camera().m_bEnableFreeMode = false;
    m_bChangeMinHeightOnDeactivate = true;
    showCanvas();
    m_transPointer->object().setActive(withPointer);
    m_transPointerArrow->object().setActive(withPointer);
    m_eTapToContinueMode = mode;
    m_text->setText(text);
    // Zero makes the ring take a cell's size until fitRingTo or follow gives another.
    m_v2TargetPixels = Vec2(0);

    stopAllRoutines();
    startTapWait();
    // A text that comes during the intro or after a loss is set up in full, then put away until
    // Show.
    if (game().eGameState() == GameManager::GameState::Lost || camera().bIntro())
        Hide();
}

void TutorialManager::showCanvas()
{
    m_goCanvas->setActive(true);
    setBandBottom(m_transTextBoxPanel->anchorMax().y);
}

void TutorialManager::deactivateTutorial()
{
    camera().m_bEnableFreeMode = true;
    m_goCanvas->setActive(false);
    if (m_bChangeMinHeightOnDeactivate)
        setBandBottom(0);
    // In this order, so that a text that was hidden lets go of its pause too.
    m_bHidden = false;
    stopTapWait();
    stopAllRoutines();
}

void TutorialManager::Hide()
{
    if (!bActive())
        return;
    // Set before the two stops, which release the game's pause only for a text that is not hidden.
    m_bHidden = true;
    m_goCanvas->setActive(false);
    setBandBottom(0);
    stopTapWait();
    stopTapDelay();
}

void TutorialManager::Show()
{
    if (!m_bHidden)
        return;
    m_bHidden = false;
    showCanvas();
    // The tap delay starts afresh, so a press made while the text was away does not close it.
    startTapWait();
}

void TutorialManager::startPointing(Vec2 target, CoordinatesMode coordinates)
{
    m_v2TargetPos = target;
    start(keepPointing(coordinates));
}

Routine TutorialManager::keepPointing(CoordinatesMode coordinates)
{
    for (;;) {
        // The camera may move, so a ground target is projected anew each frame; (3, 5) stands for
        // the ground point (3, 0, 5).
        if (coordinates == CoordinatesMode::World)
            pointAt(camera().m_mainCam->worldToScreen({m_v2TargetPos.x, 0, m_v2TargetPos.y}));
        else
            pointAt(m_v2TargetPos);
        co_await nextFrame();
    }
}

Routine TutorialManager::follow(Handle<UiRect> target)
{
    while (target) {
        m_v2TargetPos = target->position();
        m_v2TargetPixels = target->screenRect().size();
        co_await nextFrame();
    }
}

void TutorialManager::pointAt(Vec2 pixel)
{
    const Vec2 origin = screen().size() * Vec2(0.5f, m_transPointer->anchorMin().y);
    const Vec2 reach = pixel - origin;
    const Quat rotation = screenRotationToward(reach);

    m_transPointer->setAnchoredPosition(camera().m_mainCam->screenToViewport({origin, 0}));
    m_transPointer->object().setLocalRotation(rotation);
    // From pixels to UI units: at a scale factor of 2, a reach of 300 pixels is 150 units long.
    m_transPointer->setSizeDelta({m_transPointer->sizeDelta().x, length(reach) / CanvasScalerHelper::fScaleFactor()});
    m_transPointerArrow->object().setLocalRotation(rotation);
    m_transPointerArrow->object().setPosition(m_transPointer->position() + Vec3(reach, 0));

    // The ring stays upright and on the screen. The tip stands inside it, its base where the line comes in, and points
    // in at the target: outside, it would sit on whatever stands next to the target, as Pip so often does.
    const float scale = CanvasScalerHelper::fScaleFactor();
    const Rect ring = ringAround(pixel);
    // The ring and the tip belong to the head, so they are placed after it; moving or turning it
    // later would carry them along.
    m_transRing->object().setPosition({ring.center(), 0});
    m_transRing->object().setRotation(c_unrotated);
    m_transRing->setSizeDelta(ring.size() / scale);

    const float distance = length(reach);
    // A target right on the origin gives no direction, so a fixed one stands in and avoids a
    // division by zero.
    const Vec2 back = distance > 0 ? -reach / distance : Vec2(0, -1);
    const float radius = std::min(ring.width, ring.height) / 2;
    const Vec2 edge = ring.center() + back * reachToEdge(ring.size() / 2.0f, radius, back);
    const float tipLength = m_transTip->size().y * scale;
    m_transTip->object().setPosition({edge - back * tipLength, 0});
    // With the edge 200 pixels from the origin and a tip of 40, the stroke is 200 + 14 = 214
    // pixels long.
    const float stroke = std::max(length(edge - origin) + tipLength * c_strokeIntoTip, 0.0f);
    m_transStroke->setSizeDelta({m_transStroke->sizeDelta().x, stroke / scale});
}

Rect TutorialManager::ringAround(Vec2 pixel) const
{
    const float scale = CanvasScalerHelper::fScaleFactor();
    const Vec2 inset(c_ringInset * scale);
    const Vec2 room = screen().size() - 2.0f * inset;
    const Vec2 target = m_v2TargetPixels == Vec2(0) ? cellPixels() : m_v2TargetPixels;
    // No larger than the room, or the clamp below would get an upper bound under its lower one.
    const Vec2 size = glm::min(target + 2 * c_ringMargin * scale, room);
    // At scale 1, a target 60 wide at x = 10 gets a ring 74 wide. Centred, it would begin at -27;
    // the clamp moves it to 3, so the ring's centre is no longer the target's.
    const Vec2 low = glm::clamp(pixel - size / 2.0f, inset, inset + room - size);
    return {low.x, low.y, size.x, size.y};
}

Vec2 TutorialManager::cellPixels() const
{
    const Camera& eye = *camera().m_mainCam;
    const Vec3 ground {m_v2TargetPos.x, 0, m_v2TargetPos.y};
    const auto span
        = [&](Vec3 half) { return Vec2(eye.worldToScreen(ground + half) - eye.worldToScreen(ground - half)); };
    // A cell is one unit wide, so half a unit to each side of the target spans it.
    const Vec2 across = span({0.5f, 0, 0});
    const Vec2 up = span({0, 0, 0.5f});
    return {length(across), length(up)};
}

void TutorialManager::startTapWait()
{
    if (m_eTapToContinueMode == TapToContinueMode::None)
        return;
    start(m_tapWait, waitForTap());
    start(m_tapDelay, delayTaps());
}

Routine TutorialManager::waitForTap()
{
    // Lets the caller hand over its command after the activation, and delayTaps raise its flag,
    // before the first look at the input.
    co_await frameEnd();
    // A press that the player made before the delay was over may come in later, behind others that piled up.
    while (!input().pointerPressedAfter(m_iTapDelayEndFrame) || m_bWaitForTapDelay || m_bHidden)
        co_await nextFrame();

    executeIfSet(m_cmdAfterTapped);
    m_cmdAfterTapped = nullptr;
    // Comes before the event, so that a listener finds the text closed and can open another
    // without this closing it.
    deactivateTutorial();
    evOnTap.raise();
}

// PauseUntilTap holds the game until the wait ends; the other tap mode lets go in stopTapDelay,
// after half a second.
void TutorialManager::stopTapWait()
{
    if (m_eTapToContinueMode == TapToContinueMode::PauseUntilTap && !m_bHidden)
        game().unpause();
    m_tapWait.stop();
}

Routine TutorialManager::delayTaps()
{
    game().pause();
    m_bWaitForTapDelay = true;
    m_imageContinue->setEnabled(false);
    co_await seconds(c_tapDelay);
    stopTapDelay();
}

void TutorialManager::stopTapDelay()
{
    if (m_eTapToContinueMode != TapToContinueMode::PauseUntilTap && !m_bHidden)
        game().unpause();
    m_bWaitForTapDelay = false;
    // When the delay ends in frame 120, presses up to that frame are ignored, and one in frame 121
    // closes the text.
    m_iTapDelayEndFrame = timing().frame;
    m_tapDelay.stop();
}

}
