/*
 * Runs one step of a tutorial on the shared overlay. A step first closes the text that is up, then
 * either ends the tutorial or, after a short gap, opens its own text, and last sets the pause
 * button. The overlay resets its options whenever it opens a text, so what a step changes on it
 * has to follow the opening. Apart from this, a board shape is faded through its animator.
 */
#include "scripting/tutorial/TutorialCommands.h"

#include "board/state/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"
#include "view/energy/ActionPointsDisplay.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

namespace {
    // Both in seconds, one after the other: a step with the opening delay shows its text about 0.1
    // + 0.5 = 0.6 seconds after it closed the last.
    constexpr float c_gapBetweenTexts = 0.1f;
    constexpr float c_openingDelay = 0.5f;
}

TV_COMPONENT(TutorialBase, CommandOnceAtStart);
TV_COMPONENT(CommandTutorialInstruction, TutorialBase);
TV_COMPONENT(Tutorial1, TutorialBase);
TV_COMPONENT(Tutorial2, TutorialBase);
TV_COMPONENT(AreaShapeTutorialSprite, Component);

void TutorialBase::TutorialInstruction::describe(Description<TutorialInstruction>& d)
{
    d.field("m_strText", &TutorialInstruction::m_strText);
    d.field("m_v2TargetPos", &TutorialInstruction::m_v2TargetPos);
    d.field("m_cmdAfterTapped", &TutorialInstruction::m_cmdAfterTapped);
}

void TutorialBase::TutorialInstruction::activateCmdAfterTapped() const
{
    if (m_cmdAfterTapped)
        TutorialManager::Instance()->setCmdAfterTapped(m_cmdAfterTapped);
}

void CommandTutorialInstruction::describe(Description<CommandTutorialInstruction>& d)
{
    d.field("m_tutInstruction", &CommandTutorialInstruction::m_tutInstruction);
    d.field("m_eTutorialMode", &CommandTutorialInstruction::m_eTutorialMode);
    d.field("m_eTapToContinueMode", &CommandTutorialInstruction::m_eTapToContinueMode);
    d.field("m_bDelayInBeginning", &CommandTutorialInstruction::m_bDelayInBeginning);
    d.field("m_rtScreenPosTarget", &CommandTutorialInstruction::m_rtScreenPosTarget);
    d.field("m_bChangeMinHeightOnDeactivate", &CommandTutorialInstruction::m_bChangeMinHeightOnDeactivate);
    d.field("m_ePauseButtonAction", &CommandTutorialInstruction::m_ePauseButtonAction);
}

Routine CommandTutorialInstruction::step()
{
    // A step may run from the overlay's closing tap, which goes on to clear the overlay's command
    // and close it. Showing the text before that is done would lose both.
    co_await frameEnd();
    TutorialManager::Instance()->deactivateTutorial();

    if (m_eTutorialMode == TutorialMode::EndTutorial) {
        endTutorial();
    } else {
        co_await seconds(c_gapBetweenTexts);
        if (m_bDelayInBeginning) {
            GameManager::Instance()->pause();
            co_await seconds(c_openingDelay);
        }
        // Runs with or without the delay; a tap mode other than None pauses again as the text
        // opens.
        GameManager::Instance()->unpause();
        showText();
    }

    if (m_ePauseButtonAction == PauseButtonAction::Activate)
        ActionPointsDisplay::Instance()->showPauseBtn();
    else if (m_ePauseButtonAction == PauseButtonAction::Deactivate)
        ActionPointsDisplay::Instance()->hidePauseBtn();
}

void CommandTutorialInstruction::showText()
{
    TutorialManager& overlay = *TutorialManager::Instance();
    const std::string& text = m_tutInstruction.m_strText;
    if (m_eTutorialMode == TutorialMode::WorldPos)
        overlay.activateTutorialToWorldPos(text, m_tutInstruction.m_v2TargetPos, m_eTapToContinueMode);
    else if (m_eTutorialMode == TutorialMode::UIPos && m_rtScreenPosTarget) {
        overlay.activateTutorialToUIPos(text, m_rtScreenPosTarget->position(), m_eTapToContinueMode);
        // Only now, since the activation resets the size to zero, the mark of a ground target.
        overlay.fitRingTo(m_rtScreenPosTarget->screenRect().size());
    } else
        overlay.activateTutorialNoPointer(text, m_eTapToContinueMode);

    overlay.m_bChangeMinHeightOnDeactivate = m_bChangeMinHeightOnDeactivate;
    m_tutInstruction.activateCmdAfterTapped();
}

void CommandTutorialInstruction::endTutorial()
{
    GameManager::Instance()->unpause();
    // Overrides the step's own setting before step() reads it, so an ending brings the pause
    // button back whatever was chosen.
    m_ePauseButtonAction = PauseButtonAction::Activate;
    if (m_bChangeMinHeightOnDeactivate)
        ArrowsManager::Instance()->m_fMinHeight = 0;
}

void AreaShapeTutorialSprite::describe(Description<AreaShapeTutorialSprite>& d)
{
    d.required("m_animator", &AreaShapeTutorialSprite::m_animator);
    d.operation("startFadeIn", &AreaShapeTutorialSprite::startFadeIn);
    d.operation("startFadeOut", &AreaShapeTutorialSprite::startFadeOut);
}

// The animator gets the mode's place in the enum, 1 for fading in and 2 for fading out, so
// reordering the enum would change what plays.
void AreaShapeTutorialSprite::fade(FadeMode mode) { m_animator->setInt("FadeMode", static_cast<int>(mode)); }

}
