/*
 * Declares components that can sit in a scene and be called without reaching a service. Sign-in
 * comes down to one saved flag, set through `setAutoSignIn`. Two of the classes also put
 * themselves into `m_instance` on creation, so that other code can find them.
 */
#pragma once

#include "meta/developer/DebugOverlays.h"

namespace tv {

// Where outside services would be attached. The game talks to none, so these are empty on purpose.

class LevelListManager;

/// Only remembers whether the player wants to be signed in.
class SignInButtons : public Component {
public:
    static void describe(Description<SignInButtons>& d);

    // Opens no session and waits for nothing: the flag is the whole effect.
    void connect() { setAutoSignIn(true); }
    void disconnect() { setAutoSignIn(false); }
    void setAutoSignIn(bool _bVal);
    void load() { }
    // Writes nothing; the sign-in flag is saved by `setAutoSignIn` itself.
    void save() { }
    void deleteAll() { }
    void showAchievements() { }
};

class GameServiceConnector : public Component { };
// Inherits the text handle, but writes nothing to it.
class GameServiceDebugText : public DebugText { };
class AnalyticsHook : public Component { };
class NotificationsManager : public Component { };
class SkipIntroCheat : public Component { };

class NotificationsManagerWatcher : public Component, public SceneSingleton<NotificationsManagerWatcher> {
public:
    static void describe(Description<NotificationsManagerWatcher>& d);

private:
    void onCreate() override { m_instance = this; }

    Handle<NotificationsManager> m_notificationsManager;
};

class InfoMenuButtons : public Component, public SceneSingleton<InfoMenuButtons> {
public:
    static void describe(Description<InfoMenuButtons>& d);

    // Changes no button, so calling it at any time has no effect.
    void updateButtons() { }

private:
    void onCreate() override { m_instance = this; }

    Handle<Object> m_goSignIn;
    Handle<Object> m_goSignOut;
    Handle<Object> m_goAchievments;
    Handle<Object> m_goHintTextPanel;
};

class RecommendButtonScript : public Component {
public:
    static void describe(Description<RecommendButtonScript>& d);

    void recommend() { }
};

class UnlockEverythingButton : public Component {
public:
    static void describe(Description<UnlockEverythingButton>& d);

private:
    // A handle can be declared with the forward declaration above; code that uses the object needs
    // the full type.
    Handle<LevelListManager> m_levelListManager;
};

}
