#pragma once

#include "core/commands/Command.h"

#include <string>

namespace tv {

/// A speech in a level. It stops the avatar, and revives a lost level.
class CommandSpeechbubble : public CommandOnceAtStart {
public:
    static void describe(Description<CommandSpeechbubble>& d);

    /// Gives the camera a second to reach its focus first.
    bool _bDelay = false;

protected:
    void onExecuteOnce() override;

private:
    void speak();

    std::string m_strText;
    std::string m_strAuthor;
    std::string m_strSource;
    /// 0 waits for a tap.
    float m_fDuration = 0;
    bool m_bPause = true;
    bool m_bItalic = false;
    bool m_bStartLookUpTimer = false;
    Handle<Object> m_transSpeaker;
    Handle<Object> m_transCamFocus;
    Handle<Command> m_cmdOnTap;
};

/// A speech on the world map. Without a next command of its own it hands over to the avatar's walk.
class CommandSpeechPartOnMap : public CommandOnce {
public:
    enum class SpeechOnMapTarget { Avatar, Custom };

    static void describe(Description<CommandSpeechPartOnMap>& d);

    std::string m_strSpeechPart;

protected:
    void onExecuteOnce() override;

private:
    std::string m_strAuthor;
    std::string m_strSource;
    Handle<Command> m_cmdAfterExecuted;
    Handle<Object> m_transTarget;
    SpeechOnMapTarget m_eSpeechOnMapTarget = SpeechOnMapTarget::Avatar;
    bool m_bItalic = false;
    bool m_bStartLookUpTimer = false;
};

}
