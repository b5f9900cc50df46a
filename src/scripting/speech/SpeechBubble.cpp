/*
 * Runs one speech from its first word to the command after it. A caller names the speaker with
 * setTarget, hands over the follower with cmdOnTap and starts a text; show resets the bubble and
 * the routine reveal adds the words. It then waits out a time or passes on to closeAtTap, and both
 * ways end in triggerNextCommand. Meanwhile onLateFrame works out tail and body anew from the
 * speaker's place on the screen. The mode decides how the bubble is placed and whether hide has a
 * camera and a HUD to give back, so setTarget must come before the text.
 */
#include "scripting/speech/SpeechBubble.h"

#include "board/state/GameManager.h"
#include "core/Helpers.h"
#include "core/audio/SoundManager.h"
#include "core/commands/FlowCommands.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Graphics.h"
#include "scripting/speech/SpeechCommands.h"
#include "view/camera/CameraManager.h"
#include "view/energy/ActionPointsDisplay.h"

namespace tv {

namespace {
    /// A backslash and an n, as a designer types a line break.
    constexpr std::string_view c_lineBreak = "\\n";
    constexpr float c_italicPitch = 0.8f;
    // Added to or taken from the pitch at random for each word: 0.9 to 1.1 for plain speech, 0.7
    // to 0.9 for italic.
    constexpr float c_pitchSpread = 0.1f;
    /// The first level's script brings in the HUD when it explains it.
    constexpr int c_sceneIndexWithoutHud = 1;

    // In shares of the screen.
    constexpr float c_bodyLift = 0.08f;
    constexpr float c_tailOverlap = 0.025f;
    constexpr float c_rightSideFrom = 0.4f;
    /// How many tail widths the body covers on both sides of the tail.
    constexpr float c_tailCover = 0.8f;
    /// How far before the UI camera a level's canvases stand.
    constexpr float c_canvasDistance = 10;

    // Sorts its bounds first, because std::clamp is undefined when the lower one exceeds the
    // upper. That happens here when a body is larger than the room left for it.
    float clampBetween(float value, float a, float b) { return std::clamp(value, std::min(a, b), std::max(a, b)); }

    void showLine(Object& line, UiText& label, const std::string& text)
    {
        line.setActive(!text.empty());
        label.setText(text);
    }
}

TV_COMPONENT(SpeechBubble, Component);

void SpeechBubble::describe(Description<SpeechBubble>& d)
{
    d.required("m_rtransUpperPart", &SpeechBubble::m_rtransUpperPart);
    d.required("m_rtransUpperInnerPart", &SpeechBubble::m_rtransUpperInnerPart);
    d.required("m_rtransLowerPart", &SpeechBubble::m_rtransLowerPart);
    d.required("m_text", &SpeechBubble::m_text);
    d.required("m_commandActivate", &SpeechBubble::m_commandActivate);
    d.required("m_commandDeactivate", &SpeechBubble::m_commandDeactivate);
    d.required("m_goAuthor", &SpeechBubble::m_goAuthor);
    d.required("m_textAuthor", &SpeechBubble::m_textAuthor);
    d.required("m_goSource", &SpeechBubble::m_goSource);
    d.required("m_textSource", &SpeechBubble::m_textSource);
    // Optional, so show and closeAtTap test it before use.
    d.field("m_goTapHint", &SpeechBubble::m_goTapHint);
    d.field("m_lKeepInView", &SpeechBubble::m_lKeepInView);
    d.state("m_cmdOnTap", &SpeechBubble::m_cmdOnTap);
    d.state("m_strRemainingLetters", &SpeechBubble::m_strRemainingLetters);
    d.state("m_strTextInSpeechBubble", &SpeechBubble::m_strTextInSpeechBubble);
    d.state("m_strAuthor", &SpeechBubble::m_strAuthor);
    d.state("m_strSource", &SpeechBubble::m_strSource);
    d.state("m_fFullBodyHeight", &SpeechBubble::m_fFullBodyHeight);
    d.state("m_transSpeaker", &SpeechBubble::m_transSpeaker);
    d.state("m_transCamFocus", &SpeechBubble::m_transCamFocus);
    d.state("m_bEnableFreeMode", &SpeechBubble::m_bEnableFreeMode);
    d.state("m_bItalic", &SpeechBubble::m_bItalic);
    d.state("m_bActive", &SpeechBubble::m_bActive);
    d.state("m_eSpeechBubbleMode", &SpeechBubble::m_eSpeechBubbleMode);
    d.state("m_screenPos", &SpeechBubble::m_screenPos);
}

void SpeechBubble::onFirstFrame()
{
    // Read once here and not in setTarget, where a chained speech would pick up the false that the
    // speech before it had set. Without a camera manager the default stays.
    if (const auto camera = CameraManager::Instance())
        m_bEnableFreeMode = camera->m_bEnableFreeMode;
}

void SpeechBubble::setTarget(
    Handle<Object> _transSpeaker, Handle<Object> _transCamFocus, SpeechBubbleMode _speechBubbleMode)
{
    m_eSpeechBubbleMode = _speechBubbleMode;
    // Ends what is left of an earlier speech, whose routine could otherwise hide the bubble or run
    // the follower in the middle of the new one.
    stopAllRoutines();
    // On the map only the speaker is kept. The focus is ignored, and an empty speaker is not
    // replaced, which leaves the bubble where it is.
    if (m_eSpeechBubbleMode == SpeechBubbleMode::Map) {
        m_transSpeaker = _transSpeaker;
        return;
    }
    CameraManager& camera = *CameraManager::Instance();
    ActionPointsDisplay::Instance()->hideHUD();
    m_transSpeaker = _transSpeaker ? _transSpeaker : camera.transPlayer();
    m_transCamFocus = _transCamFocus ? _transCamFocus : camera.transPlayer();
    camera.SetTarget(m_transCamFocus);
    camera.ZoomIn(false);
    camera.m_bEnableFreeMode = false;
}

void SpeechBubble::startSpeechBubble(const std::string& _strText, bool _bPause, bool _bItalic,
    const std::string& _strAuthor, const std::string& _strSource)
{
    show(_strText, _bItalic, _strAuthor, _strSource);
    start(reveal(0, _bPause));
}

void SpeechBubble::startSpeechBubbleTimed(const std::string& _strText, float _fSeconds, bool _bItalic,
    const std::string& _strAuthor, const std::string& _strSource)
{
    show(_strText, _bItalic, _strAuthor, _strSource);
    start(reveal(_fSeconds, false));
}

void SpeechBubble::show(const std::string& text, bool italic, const std::string& author, const std::string& source)
{
    m_strRemainingLetters = text;
    m_bItalic = italic;
    m_strAuthor = author;
    m_strSource = source;
    stopAllRoutines();
    // Clears the credits of the speech before; reveal shows the new ones once the last word is
    // out.
    showCredits({}, {});
    std::string whole;
    for (const std::string& step : revealSteps(text))
        whole += step;
    const Handle<UiFitToText> fit = m_rtransUpperPart->object().get<UiFitToText>();
    // Measured on the text as it will finally stand, with line feeds and italic tags in place,
    // since both can change where lines wrap. Without a UiFitToText the body has a fixed height,
    // and that is taken.
    m_fFullBodyHeight
        = fit ? fit->heightFor(italic ? "<i>" + whole + "</i>" : whole) : m_rtransUpperPart->sizeDelta().y;
    if (m_goTapHint)
        m_goTapHint->setActive(false);
    m_commandActivate->execute();
    m_bActive = true;
}

void SpeechBubble::hide()
{
    stopAllRoutines();
    m_bActive = false;
    m_commandDeactivate->execute();
    // On the map setTarget took neither camera nor HUD, so there is nothing to give back.
    if (m_eSpeechBubbleMode != SpeechBubbleMode::Level)
        return;
    if (world().sceneIndex() != c_sceneIndexWithoutHud)
        ActionPointsDisplay::Instance()->showHUD();
    CameraManager::Instance()->m_bEnableFreeMode = m_bEnableFreeMode;
    CameraManager::Instance()->ZoomIn(true);
}

// Cuts after each space. A line break inside a step does not end it, so "Go on.\nNow" gives "Go "
// and "on.\nNow", while a break right after a space becomes a step of its own. An empty text gives
// no steps.
std::vector<std::string> SpeechBubble::revealSteps(std::string_view text)
{
    std::vector<std::string> steps;
    std::string step;
    while (!text.empty()) {
        const bool isBreak = text.starts_with(c_lineBreak);
        step += isBreak ? '\n' : text.front();
        text.remove_prefix(isBreak ? c_lineBreak.size() : 1);
        if (text.empty() || step.back() == ' ' || (isBreak && step.size() == 1))
            steps.push_back(std::exchange(step, {}));
    }
    return steps;
}

Routine SpeechBubble::reveal(float duration, bool pause)
{
    m_strTextInSpeechBubble.clear();
    m_text->setText({});
    blip();

    const std::vector<std::string> steps = revealSteps(m_strRemainingLetters);
    for (const std::string& step : steps) {
        m_strTextInSpeechBubble += step;
        // The tags are put around the text afresh each time, so the italic part is closed at each
        // step and m_strTextInSpeechBubble stays free of tags.
        m_text->setText(m_bItalic ? "<i>" + m_strTextInSpeechBubble + "</i>" : m_strTextInSpeechBubble);
        blip(showDice().range(-c_pitchSpread, c_pitchSpread));
        // Two frame ends pass between words, so the pace follows the frame rate: ten words take
        // about twenty frames.
        co_await frameEnd();
        co_await frameEnd();
    }
    // A text of one step has had its sound just now and gets no closing one.
    if (steps.size() > 1)
        blip();
    showCredits(m_strAuthor, m_strSource);

    // Zero stands for "until tapped". Other durations count from the moment the last word is out,
    // not from the start of the text.
    if (duration == 0) {
        start(closeAtTap(pause));
        co_return;
    }
    co_await seconds(duration);
    hide();
    triggerNextCommand();
}

Routine SpeechBubble::closeAtTap(bool pause)
{
    // The game is paused only now, when the text is out. A scene without a GameManager skips both
    // this and the unpausing below.
    const auto game = GameManager::Instance();
    if (game && pause)
        game->pause();
    if (m_goTapHint)
        m_goTapHint->setActive(true);
    co_await frameEnd();
    // Presses that piled up during a long frame come in one a frame: those made before the text was out close nothing.
    const long revealedBy = timing().frame;
    co_await frameEnd();
    // Waits for a press from a later frame than revealedBy: if that is 120, a press made in frame
    // 120 does not count.
    while (!input().pointerPressedAfter(revealedBy))
        co_await nextFrame();

    if (game)
        game->unpause();
    // When the next speech follows at once the bubble stays up, which spares a level the zoom out
    // and back in and the flicker of the HUD between two speeches.
    if (!nextSpeaksAtOnce())
        hide();
    // Comes last, because the next command may start a speech on this same bubble, and that stops
    // its routines.
    triggerNextCommand();
}

void SpeechBubble::blip(float pitchOffset) const
{
    sounds().m_sfxSpeechBubble.createAudioSourceAndPlaySFX2D((m_bItalic ? c_italicPitch : 1) + pitchOffset, false);
}

void SpeechBubble::showCredits(const std::string& author, const std::string& source)
{
    showLine(*m_goAuthor, *m_textAuthor, author);
    showLine(*m_goSource, *m_textSource, source);
}

// A delayed level speech counts as no, since the old text would stand there until the delay is
// over. So does a command that is no speech, as nothing would then close the bubble.
bool SpeechBubble::nextSpeaksAtOnce() const
{
    // A spent speech says nothing, and would leave the bubble up for good.
    if (!m_cmdOnTap || !m_cmdOnTap->isEnabled())
        return false;
    if (const auto* speech = dynamic_cast<const CommandSpeechbubble*>(m_cmdOnTap.get()))
        return !speech->_bDelay;
    return dynamic_cast<const CommandSpeechPartOnMap*>(m_cmdOnTap.get()) != nullptr;
}

void SpeechBubble::triggerNextCommand()
{
    // Kept in a local handle because executing may overwrite the member. If B runs and sets its
    // follower C, the member no longer equals B and C stays. If B is no speech, the member still
    // holds B and is emptied, so that a later speech does not run it again.
    const Handle<Command> next = m_cmdOnTap;
    executeIfSet(next);
    // A chained speech has just put its own follower here.
    if (m_cmdOnTap == next)
        m_cmdOnTap = nullptr;
}

void SpeechBubble::onLateFrame()
{
    if (!m_bActive || !m_transSpeaker)
        return;
    const Vec2 size = screen().size();
    const float scale = CanvasScalerHelper::fScaleFactor();
    const float tailWidth = scale * m_rtransLowerPart->sizeDelta().x;
    const float bodyHeight = scale * m_rtransUpperPart->sizeDelta().y;

    const Vec3 speaker = CoordConvertHelper::worldToScreen(m_transSpeaker->position());
    // The tail's middle lies one tail width beside the tip, so two widths of margin keep it on the
    // screen. With a tail of 50 pixels the tip stays at least 100 from the edge, and the tail then
    // spans 25 to 75.
    const float tipX = clampBetween(speaker.x, 2 * tailWidth, size.x - 2 * tailWidth);
    const ScreenPos usualSide = tipX > c_rightSideFrom * size.x ? ScreenPos::Right : ScreenPos::Left;
    const Placement placement = m_eSpeechBubbleMode == SpeechBubbleMode::Map
        ? placeOnMap(speaker, tipX, usualSide)
        : placeAbove(speaker, usualSide, bodyHeight);

    m_screenPos = placement.side;
    const float tailX = tailXFor(tipX, placement.side);
    const float overlap = c_tailOverlap * size.y;
    // The tail is mirrored sideways for the right side and upside down when the body hangs below.
    // Its anchor is the end at the body, pushed a little into it so that no gap shows.
    m_rtransLowerPart->object().setLocalScale(
        {placement.side == ScreenPos::Right ? -1.0f : 1.0f, placement.below ? -1.0f : 1.0f, 1});
    place(*m_rtransLowerPart, {tailX, placement.below ? placement.edgeY - overlap : placement.edgeY + overlap});
    // The body grows upward from its lower edge, so below the speaker it is moved down as it grows.
    place(*m_rtransUpperPart, {bodyXFor(tailX), placement.below ? placement.edgeY - bodyHeight : placement.edgeY});
}

SpeechBubble::Placement SpeechBubble::placeOnMap(Vec3 speaker, float tipX, ScreenPos usualSide) const
{
    // On the map the bubble must not drop onto the face of a speaker who stands high, nor cover what it is told to
    // keep in view. It tries the usual side above the speaker, the other side, and then the same below the speaker.
    // Failing those it takes the first of them that is on the screen, and as a last resort the usual place. It judges
    // each place by the body that the whole text needs, so that it does not jump while the words come.
    const Vec2 size = screen().size();
    const float scale = CanvasScalerHelper::fScaleFactor();
    const Vec2 tailSize = scale * m_rtransLowerPart->sizeDelta();
    const float bodyWidth = scale * m_rtransUpperPart->sizeDelta().x;
    const float bodyHeight = scale * m_fFullBodyHeight;
    const float lift = c_bodyLift * size.y;
    const float overlap = c_tailOverlap * size.y;

    struct Shape {
        Rect body;
        Rect tail;
    };
    // Must follow the same arithmetic as onLateFrame, or a place would be judged by other areas
    // than the bubble then covers.
    const auto shapeOf = [&](const Placement& placement) {
        const float tailX = tailXFor(tipX, placement.side);
        const float bodyY = placement.below ? placement.edgeY - bodyHeight : placement.edgeY;
        const float tailY = placement.below ? placement.edgeY - overlap : placement.edgeY + overlap - tailSize.y;
        return Shape {{bodyXFor(tailX) - bodyWidth / 2, bodyY, bodyWidth, bodyHeight},
            {tailX - tailSize.x / 2, tailY, tailSize.x, tailSize.y}};
    };
    // Only the height is tested, as bodyXFor already holds the body between the left and right
    // edges.
    const auto isOnScreen = [&](const Shape& shape) { return shape.body.y >= 0 && shape.body.max().y <= size.y; };
    // Only the tail gets the speaker's point; the body may not even cover the picture of the one
    // who speaks.
    const auto isClear
        = [&](const Shape& shape) { return leavesInView(shape.body, {}) && leavesInView(shape.tail, Vec2(speaker)); };

    const ScreenPos otherSide = usualSide == ScreenPos::Right ? ScreenPos::Left : ScreenPos::Right;
    std::optional<Placement> onScreen;
    for (const bool below : {false, true}) {
        for (const ScreenPos side : {usualSide, otherSide}) {
            // On a screen 1000 pixels high the lift is 80. For a speaker at 300 the near edge is
            // 380 above or 220 below, and a body of 250 fits above but would reach down to -30
            // below.
            const Placement placement {side, below, below ? speaker.y - lift : speaker.y + lift};
            const Shape shape = shapeOf(placement);
            if (!isOnScreen(shape))
                continue;
            if (isClear(shape))
                return placement;
            if (!onScreen)
                onScreen = placement;
        }
    }
    if (onScreen)
        return *onScreen;
    return placeAbove(speaker, usualSide, bodyHeight);
}

SpeechBubble::Placement SpeechBubble::placeAbove(Vec3 speaker, ScreenPos side, float bodyHeight) const
{
    // Above the speaker, kept on the screen even if that puts the body over them.
    const float lift = c_bodyLift * screen().size().y;
    // With a height of 1000, a lift of 80 and a body of 300, the speaker's height is capped at
    // 620, so the edge ends at 700 and the body's top at 1000. A level passes the present height,
    // so near the top the edge sinks as the text grows.
    return {side, false, clampBetween(speaker.y, 0, screen().size().y - bodyHeight - lift) + lift};
}

// For the right side the tail stands to the left of the tip, and the other way round: a tip at 600
// with a tail of 50 gives 550 or 650.
float SpeechBubble::tailXFor(float tipX, ScreenPos side) const
{
    const float tailWidth = CanvasScalerHelper::fScaleFactor() * m_rtransLowerPart->sizeDelta().x;
    return side == ScreenPos::Right ? tipX - tailWidth : tipX + tailWidth;
}

float SpeechBubble::bodyXFor(float tailX) const
{
    // The body stays in the middle of the screen unless that would leave the tail hanging in the air.
    const float scale = CanvasScalerHelper::fScaleFactor();
    const float halfBodyWidth = scale * m_rtransUpperInnerPart->sizeDelta().x / 2;
    const float slack = halfBodyWidth - c_tailCover * scale * m_rtransLowerPart->sizeDelta().x;
    // On a screen 1000 wide, with half a body of 300 and a tail of 50, the slack is 260. A tail at
    // 550 leaves the body at 500; one at 850 pulls it to 590. The clamp after this one has the
    // last word, so staying on the screen goes before covering the tail.
    const float bodyX = clampBetween(std::floor(screen().size().x / 2), tailX - slack, tailX + slack);
    return clampBetween(bodyX, halfBodyWidth, screen().size().x - halfBodyWidth);
}

bool SpeechBubble::leavesInView(const Rect& area, std::optional<Vec2> speaker) const
{
    // The tail may point into the picture of whoever speaks.
    return std::ranges::none_of(m_lKeepInView, [&](const Handle<UiRect>& kept) {
        // Empty handles and hidden elements take up no room and block nothing.
        if (!kept || !kept->object().isActiveInScene())
            return false;
        const Rect keptArea = kept->screenRect();
        return area.overlaps(keptArea) && !(speaker && keptArea.contains(*speaker));
    });
}

void SpeechBubble::place(UiRect& part, Vec2 pixel) const
{
    // A level's canvas stands in the world before the UI camera, so the pixel is turned into a
    // world position. On the map pixels serve as positions directly.
    part.object().setPosition(m_eSpeechBubbleMode == SpeechBubbleMode::Level
            ? CameraManager::Instance()->m_uiCam->screenToWorld({pixel, c_canvasDistance})
            : Vec3(pixel, 0));
}

}
