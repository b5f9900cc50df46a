/*
 * Registers the service components and describes what their buttons can call and which objects
 * they hold. The one piece of behaviour here is `setAutoSignIn`, which passes the player's choice
 * on to the save; the other operations have empty bodies in the header.
 */
#include "meta/developer/ServiceHooks.h"

#include "core/save/SaveGame.h"
#include "meta/levels/LevelListManager.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(SignInButtons, Component);
TV_COMPONENT(GameServiceConnector, Component);
// The second argument follows the class's direct base, here `DebugText`.
TV_COMPONENT(GameServiceDebugText, DebugText);
TV_COMPONENT(AnalyticsHook, Component);
TV_COMPONENT(NotificationsManager, Component);
TV_COMPONENT(SkipIntroCheat, Component);
TV_COMPONENT(NotificationsManagerWatcher, Component);
TV_COMPONENT(InfoMenuButtons, Component);
TV_COMPONENT(RecommendButtonScript, Component);
TV_COMPONENT(UnlockEverythingButton, Component);

void SignInButtons::describe(Description<SignInButtons>& d)
{
    // Operations with empty bodies are described like the working ones, so that a reference to
    // them by name still resolves.
    d.operation("connect", &SignInButtons::connect);
    d.operation("disconnect", &SignInButtons::disconnect);
    d.operation("load", &SignInButtons::load);
    d.operation("save", &SignInButtons::save);
    d.operation("deleteAll", &SignInButtons::deleteAll);
    d.operation("showAchievements", &SignInButtons::showAchievements);
    d.operation("setAutoSignIn", &SignInButtons::setAutoSignIn);
}

// `connect` and `disconnect` both end here, with true and false. The save takes a number, hence
// the conversion.
void SignInButtons::setAutoSignIn(bool _bVal) { SaveGame::Instance()->setAutoSignIn(SaveGame::iBoolToInt(_bVal)); }

void NotificationsManagerWatcher::describe(Description<NotificationsManagerWatcher>& d)
{
    d.field("m_notificationsManager", &NotificationsManagerWatcher::m_notificationsManager);
}

void InfoMenuButtons::describe(Description<InfoMenuButtons>& d)
{
    d.field("m_goSignIn", &InfoMenuButtons::m_goSignIn);
    d.field("m_goSignOut", &InfoMenuButtons::m_goSignOut);
    d.field("m_goAchievments", &InfoMenuButtons::m_goAchievments);
    d.field("m_goHintTextPanel", &InfoMenuButtons::m_goHintTextPanel);
    d.operation("updateButtons", &InfoMenuButtons::updateButtons);
}

void RecommendButtonScript::describe(Description<RecommendButtonScript>& d)
{
    d.operation("recommend", &RecommendButtonScript::recommend);
}

void UnlockEverythingButton::describe(Description<UnlockEverythingButton>& d)
{
    // LevelListManager.h is included for the full type of this handle, which the header only
    // declares.
    d.field("m_levelListManager", &UnlockEverythingButton::m_levelListManager);
}

}
