/*
 * Holds commands that scenes use to reach outside the game, by opening a link or a prepared mail,
 * along with a few that only mark a place or pass control on. Both links leave through
 * device().openLink. The feedback mail is put together from the device's data and the settings,
 * and its texts pass through MyEscapeURL first. AdaptSendButtonToContent is no command but a
 * helper for a form, and works on the button and field it is given.
 */
#include "scripting/outward/OutwardCommands.h"

#include "core/save/SaveGame.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Widgets.h"

namespace tv {

TV_COMPONENT(CommandOpenURL, Command);
TV_COMPONENT(CommandWriteFeedbackMail, Command);
TV_COMPONENT(CommandUnlockAchievement, Command);
TV_COMPONENT(CommandLoginToGooglePlay, CommandOnce);
TV_COMPONENT(CommandFunnel, CommandOnceAtStart);
TV_COMPONENT(CommandIfRemindRate, CommandAtStart);
TV_COMPONENT(AdaptSendButtonToContent, Component);

void CommandOpenURL::describe(Description<CommandOpenURL>& d) { d.required("m_strURL", &CommandOpenURL::m_strURL); }

void CommandOpenURL::onExecute() { device().openLink(m_strURL); }

std::string CommandWriteFeedbackMail::MyEscapeURL(const std::string& url)
{
    // Mail programs show a plus sign as it stands.
    std::string escaped;
    // Turns the plus signs that stand for spaces into %20, so "a b" goes from "a+b" to "a%20b".
    // This relies on percentEncode writing a real plus as %2B, or it would become a space as well.
    for (const char letter : percentEncode(url))
        escaped += letter == '+' ? std::string("%20") : std::string(1, letter);
    return escaped;
}

void CommandWriteFeedbackMail::onExecute()
{
    const std::string body = fmt::format(
        "Please enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: {}\nOS: {}\n\n________",
        device().model(), device().operatingSystem());
    // Subject and body are escaped one by one, before they are joined. Escaping the finished link
    // would also encode the question mark and the ampersand that separate its parts, and an
    // unescaped ampersand in a text would cut that text short.
    device().openLink(fmt::format("mailto:{}?subject={}&body={}", assets().settings()["supportAddress"].asText(),
        MyEscapeURL("FEEDBACK/HELP - Terravow"), MyEscapeURL(body)));
}

void CommandUnlockAchievement::describe(Description<CommandUnlockAchievement>& d)
{
    d.field("m_strAchievementID", &CommandUnlockAchievement::m_strAchievementID);
    d.field("m_bIsHiddenAchievement", &CommandUnlockAchievement::m_bIsHiddenAchievement);
    d.field("m_bIsIncremental", &CommandUnlockAchievement::m_bIsIncremental);
    d.field("m_iIncrementSteps", &CommandUnlockAchievement::m_iIncrementSteps);
}

void CommandLoginToGooglePlay::onExecuteOnce() { AvatarToNextLevelMover::resume(); }

void CommandFunnel::describe(Description<CommandFunnel>& d)
{
    d.field("m_strCustomEvent", &CommandFunnel::m_strCustomEvent);
    d.field("m_iParam", &CommandFunnel::m_iParam);
}

void CommandIfRemindRate::describe(Description<CommandIfRemindRate>& d)
{
    // Required, since onExecute runs it without checking for an empty handle.
    d.required("m_cmdToTrigger", &CommandIfRemindRate::m_cmdToTrigger);
}

void CommandIfRemindRate::onExecute()
{
    if (SaveGame::bIntToBool(SaveGame::Instance()->GetRateLater()))
        m_cmdToTrigger->execute();
}

void AdaptSendButtonToContent::describe(Description<AdaptSendButtonToContent>& d)
{
    d.required("m_sendButton", &AdaptSendButtonToContent::m_sendButton);
    d.required("m_inputField", &AdaptSendButtonToContent::m_inputField);
    d.operation("updateSendButtonState", &AdaptSendButtonToContent::updateSendButtonState);
}

// Looks only at whether the field is empty, so a single space already turns the button on. Besides
// the first frame it runs only when called, so the field's changes have to be wired to this
// operation.
void AdaptSendButtonToContent::updateSendButtonState() { m_sendButton->interactable = !m_inputField->text().empty(); }

}
