/*
 * Runs the pick-up of a treasure and the way out of the level. Entering a chest starts two tweens,
 * and the command that one of them executes at the end leads back to finishFeedback(), which
 * reports the treasure, gives its energy and destroys it. Until then the treasure still counts as
 * not found. The exit reacts to its first contact only and either wins at once or hands over to a
 * commander.
 */
#include "board/treasure/Treasure.h"

#include "board/state/GameManager.h"
#include "board/treasure/TreasureManager.h"
#include "core/audio/SoundManager.h"
#include "core/tweens/TransformTweens.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"
#include "scripting/Triggers.h"
#include "view/camera/CameraManager.h"
#include "view/energy/DisplayPointChange.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

TV_COMPONENT(TreasureTrigger, BaseScript);
TV_COMPONENT(TreasureCollectVisualization, Command);
TV_COMPONENT(TreasureRay, BaseScript);
TV_COMPONENT(ExitTrigger, BaseScript);

void TreasureTrigger::describe(Description<TreasureTrigger>& d)
{
    d.required("m_treasureCollectVisualization", &TreasureTrigger::m_treasureCollectVisualization);
    d.required("m_transMesh", &TreasureTrigger::m_transMesh);
    d.required("m_goRay", &TreasureTrigger::m_goRay);
}

void TreasureTrigger::onTriggerEnter(Collider& /*other*/)
{
    sounds().m_sfxTreasureCollect.createAudioSourceAndPlaySFX2DCorrect();
    // The trigger sits on a child, while the arrow belongs to the treasure itself, hence the
    // parent.
    ArrowsManager::Instance()->destroyArrow(*object().parent());
    m_goRay->setActive(false);
    sounds().m_sfxOpenChest.createAudioSourceAndPlaySFX2DCorrect();
    m_treasureCollectVisualization->startTreasureCollectFeedback();
}

void TreasureTrigger::finishFeedback()
{
    // A second run of the command would otherwise report the treasure and give its energy again.
    if (isDoomed())
        return;
    Object& treasure = *object().parent();
    // Comes before destroy(), because the manager still reads the treasure's position for the
    // flying icon. For the last treasure this call also spawns the exit.
    TreasureManager::Instance()->updateTreasureFields(treasure);
    DisplayPointChange::Instance()->ShowIncrease(c_energy, m_transMesh->position());
    treasure.destroy();
}

void TreasureCollectVisualization::describe(Description<TreasureCollectVisualization>& d)
{
    d.required("m_twLocalPos", &TreasureCollectVisualization::m_twLocalPos);
    d.required("m_twRotation", &TreasureCollectVisualization::m_twRotation);
    d.required("m_treasureTrigger", &TreasureCollectVisualization::m_treasureTrigger);
}

void TreasureCollectVisualization::startTreasureCollectFeedback()
{
    m_twLocalPos->play();
    m_twRotation->play();
}

void TreasureCollectVisualization::onExecute() { m_treasureTrigger->finishFeedback(); }

void TreasureRay::describe(Description<TreasureRay>& d)
{
    d.required("m_lineRenderer", &TreasureRay::m_lineRenderer);
    d.field("m_fHeight", &TreasureRay::m_fHeight);
}

void TreasureRay::onFirstFrame()
{
    m_lineRenderer->startPoint = position();
    // With the default height of 5, a ray that starts at (3, 0, 4) ends at (3, 5, 4).
    m_lineRenderer->endPoint = position() + c_up * m_fHeight;
}

void ExitTrigger::onFirstFrame() { CameraManager::Instance()->focusOnExit(trans()); }

void ExitTrigger::onTriggerEnter(Collider& /*other*/)
{
    ArrowsManager::Instance()->destroyArrow(object());
    // With the collider off, stepping in again cannot win or start the closing commands a second
    // time.
    object().get<Collider>()->setEnabled(false);
    // If the level has such a commander, win() is not called here and the end of the level is left
    // to it.
    if (const Handle<BeforeExitCommander> commander = BeforeExitCommander::Instance())
        commander->executeCmdBeforeExit();
    else
        GameManager::Instance()->win();
}

}
