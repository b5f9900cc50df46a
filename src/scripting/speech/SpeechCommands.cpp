/*
 * Feeds texts from the scene's data to the shared SpeechBubble, one command for levels and one for
 * the map. Both name the speaker, start the text and leave the bubble a follower to run at its
 * end, so a conversation is a chain of such commands. The level command can also give the camera a
 * head start before the words. The map command starts speaking at once and has a default follower.
 */
#include "scripting/speech/SpeechCommands.h"

#include "board/state/GameManager.h"
#include "board/walking/AStarAI.h"
#include "meta/map/AvatarScript.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "meta/map/MenuCameraScript.h"
#include "platform/scene/Scene.h"
#include "scripting/speech/SpeechBubble.h"
#include "view/avatar/PlayerVisualization.h"

namespace tv {

namespace {
    // Seconds between aiming the camera and the first word of a delayed speech.
    constexpr float c_cameraHeadStart = 1;
}

TV_COMPONENT(CommandSpeechbubble, CommandOnceAtStart);
TV_COMPONENT(CommandSpeechPartOnMap, CommandOnce);

void CommandSpeechbubble::describe(Description<CommandSpeechbubble>& d)
{
    d.field("m_strText", &CommandSpeechbubble::m_strText);
    d.field("m_strAuthor", &CommandSpeechbubble::m_strAuthor);
    d.field("m_strSource", &CommandSpeechbubble::m_strSource);
    d.field("m_fDuration", &CommandSpeechbubble::m_fDuration);
    d.field("_bDelay", &CommandSpeechbubble::_bDelay);
    d.field("m_bPause", &CommandSpeechbubble::m_bPause);
    d.field("m_bItalic", &CommandSpeechbubble::m_bItalic);
    d.field("m_bStartLookUpTimer", &CommandSpeechbubble::m_bStartLookUpTimer);
    d.field("m_transSpeaker", &CommandSpeechbubble::m_transSpeaker);
    d.field("m_transCamFocus", &CommandSpeechbubble::m_transCamFocus);
    d.field("m_cmdOnTap", &CommandSpeechbubble::m_cmdOnTap);
}

void CommandSpeechbubble::onExecuteOnce()
{
    // Only a scene with a walking avatar has someone to stop before the talk begins.
    if (const auto avatar = AStarAI::Instance()) {
        avatar->stop();
        GameManager::Instance()->revive();
    }
    // Comes before the delay is looked at, so that the camera is already on its way while a
    // delayed speech waits. speak does not aim it again.
    SpeechBubble::Instance()->setTarget(m_transSpeaker, m_transCamFocus, SpeechBubble::SpeechBubbleMode::Level);
    if (!_bDelay) {
        speak();
        return;
    }
    // The bubble itself pauses only once its text is out, so without this the game would run on
    // through the head start and the words.
    if (m_bPause)
        GameManager::Instance()->pause();
    // Drops a speak still waiting from before, so that the text does not start twice.
    stopAllRoutines();
    after(c_cameraHeadStart, [this] { speak(); });
}

void CommandSpeechbubble::speak()
{
    if (m_bStartLookUpTimer && AStarAI::Instance())
        AStarAI::Instance()->m_playerVisualization->startLookUpTimerImmediately();

    SpeechBubble& bubble = *SpeechBubble::Instance();
    // Replaces the command the bubble is just running when this speech is part of a chain.
    // triggerNextCommand sees the change and leaves the new follower in place.
    bubble.cmdOnTap(m_cmdOnTap);
    // Zero means that the bubble waits for a tap; any other value closes it by itself after that
    // many seconds.
    if (m_fDuration != 0)
        bubble.startSpeechBubbleTimed(m_strText, m_fDuration, m_bItalic, m_strAuthor, m_strSource);
    else
        bubble.startSpeechBubble(m_strText, m_bPause, m_bItalic, m_strAuthor, m_strSource);
}

void CommandSpeechPartOnMap::describe(Description<CommandSpeechPartOnMap>& d)
{
    d.field("m_strSpeechPart", &CommandSpeechPartOnMap::m_strSpeechPart);
    d.field("m_strAuthor", &CommandSpeechPartOnMap::m_strAuthor);
    d.field("m_strSource", &CommandSpeechPartOnMap::m_strSource);
    d.field("m_cmdAfterExecuted", &CommandSpeechPartOnMap::m_cmdAfterExecuted);
    d.field("m_transTarget", &CommandSpeechPartOnMap::m_transTarget);
    d.field("m_eSpeechOnMapTarget", &CommandSpeechPartOnMap::m_eSpeechOnMapTarget);
    d.field("m_bItalic", &CommandSpeechPartOnMap::m_bItalic);
    d.field("m_bStartLookUpTimer", &CommandSpeechPartOnMap::m_bStartLookUpTimer);
}

void CommandSpeechPartOnMap::onExecuteOnce()
{
    SpeechBubble& bubble = *SpeechBubble::Instance();
    const Handle<AvatarScript> avatar = AvatarScript::Instance();
    // A custom target has to be set in the scene's data: in map mode the bubble does not fall back
    // to the avatar, and without a speaker it is not moved into place.
    const Handle<Object> speaker
        = m_eSpeechOnMapTarget == SpeechOnMapTarget::Custom ? m_transTarget : Handle<Object>(avatar->object());
    bubble.setTarget(speaker, MenuCameraScript::Instance()->object(), SpeechBubble::SpeechBubbleMode::Map);
    if (m_bStartLookUpTimer)
        avatar->m_playerVisualization->startLookUpTimerImmediately();
    bubble.startSpeechBubble(m_strSpeechPart, true, m_bItalic, m_strAuthor, m_strSource);

    // The last speech of a chain can leave its follower empty and so hands over to the map's
    // mover.
    if (!m_cmdAfterExecuted)
        m_cmdAfterExecuted = AvatarToNextLevelMover::Instance();
    // May come after the start, because the bubble waits for at least one frame end before it
    // looks at its follower. It must still be set within this call, or triggerNextCommand would
    // take the old command for the current one and clear it.
    bubble.cmdOnTap(m_cmdAfterExecuted);
}

}
