#pragma once

#include "core/commands/Command.h"

#include <string>

namespace tv {

class UiButton;
class UiInputField;

class CommandOpenURL : public Command {
public:
    static void describe(Description<CommandOpenURL>& d);

protected:
    void onExecute() override;

private:
    std::string m_strURL;
};

/// Opens the mail program with a message to the settings' `supportAddress`.
class CommandWriteFeedbackMail : public Command {
public:
    /// Percent-encodes for a link, spaces included.
    static std::string MyEscapeURL(const std::string& url);

protected:
    void onExecute() override;
};

/// Marks where an achievement is earned. No service is told.
class CommandUnlockAchievement : public Command {
public:
    static void describe(Description<CommandUnlockAchievement>& d);

protected:
    void onExecute() override { }

private:
    std::string m_strAchievementID;
    bool m_bIsHiddenAchievement = false;
    bool m_bIsIncremental = false;
    int m_iIncrementSteps = 1;
};

/// Signs in nowhere; it only lets the map's mover go on.
class CommandLoginToGooglePlay : public CommandOnce {
protected:
    void onExecuteOnce() override;
};

/// Marks a step of the player's progress. No event is sent.
class CommandFunnel : public CommandOnceAtStart {
public:
    static void describe(Description<CommandFunnel>& d);

protected:
    void onExecuteOnce() override { }

private:
    std::string m_strCustomEvent;
    int m_iParam = 0;
};

/// Runs its command only if the player answered the rate prompt with "later".
class CommandIfRemindRate : public CommandAtStart {
public:
    static void describe(Description<CommandIfRemindRate>& d);

protected:
    void onExecute() override;

private:
    Handle<Command> m_cmdToTrigger;
};

/// Keeps a form's send button off while its field is empty.
class AdaptSendButtonToContent : public Component {
public:
    static void describe(Description<AdaptSendButtonToContent>& d);

    void updateSendButtonState();

private:
    void onFirstFrame() override { updateSendButtonState(); }

    Handle<UiButton> m_sendButton;
    Handle<UiInputField> m_inputField;
};

}
