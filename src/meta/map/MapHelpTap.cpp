/*
 * Picks one help text by the player's progress and has the avatar say it on request. The choice is
 * made once, on the first frame; help() then hands the chosen text to the speech command, unless a
 * narration is running.
 */
#include "meta/map/MapHelpTap.h"

#include "core/save/SaveGame.h"
#include "platform/scene/Scene.h"
#include "scripting/narration/NarrationManager.h"
#include "scripting/speech/SpeechCommands.h"

namespace tv {

TV_COMPONENT(MapHelpTap, Component);

void MapHelpTap::HelpTextClass::describe(Description<HelpTextClass>& d)
{
    d.required("m_strText", &HelpTextClass::m_strText);
    d.required("m_iUntilInclID", &HelpTextClass::m_iUntilInclID);
}

void MapHelpTap::describe(Description<MapHelpTap>& d)
{
    d.required("m_arHelpTexts", &MapHelpTap::m_arHelpTexts);
    d.required("m_cmdSpeechPartOnMap", &MapHelpTap::m_cmdSpeechPartOnMap);
    d.state("m_iCurrentIndex", &MapHelpTap::m_iCurrentIndex);
    d.operation("help", &MapHelpTap::help);
    d.check(&MapHelpTap::findFault);
}

std::string MapHelpTap::findFault(Assets&) const { return m_arHelpTexts.empty() ? "it needs at least one text" : ""; }

void MapHelpTap::onFirstFrame()
{
    const int latest = SaveGame::Instance()->GetLevel();
    // The first entry whose limit reaches the level wins, so entries belong in rising order. The
    // search leaves out the last entry, which thereby serves all higher levels: with limits 5, 10
    // and 20, level 7 gives index 1 and level 25 gives index 2. The list must not be empty.
    const auto fitting = std::find_if(m_arHelpTexts.begin(), m_arHelpTexts.end() - 1,
        [&](const HelpTextClass& entry) { return entry.m_iUntilInclID >= latest; });
    m_iCurrentIndex = static_cast<int>(fitting - m_arHelpTexts.begin());
}

void MapHelpTap::help()
{
    // The map's story has the bubble while it is told: help in its place would drop the rest of the story.
    if (const auto narration = NarrationManager::Instance(); narration && narration->bNarrationMode())
        return;
    m_cmdSpeechPartOnMap->m_strSpeechPart = m_arHelpTexts[m_iCurrentIndex].m_strText;
    m_cmdSpeechPartOnMap->execute();
}

}
