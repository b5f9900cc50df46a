#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tv {

class BuildHelper;
class LevelListManager;
class UiButton;
class UiText;

/// Erases all progress at the second click, and loads the scene afresh.
class DeleteSaveGameMenuButton : public Component {
public:
    enum class ButtonState { Delete, AskToConfirm, Done };

    static void describe(Description<DeleteSaveGameMenuButton>& d);

    void processClick();
    void cancel();

private:
    void onCreate() override;
    /// Escape closes the menu without a button; the question must not wait for the next visit.
    void onDisable() override { cancel(); }
    void enter(ButtonState state);

    Handle<UiText> m_deleteButtonText;
    Handle<LevelListManager> m_levelListManager;
    std::string m_strDelete = "Delete savegame";
    std::string m_strConfirm = "Really?";
    std::string m_strDone = "Done.";
    ButtonState m_eButtonState = ButtonState::Delete;
};

/// While it is live, Escape clicks its button.
class AndroidBackButton : public Component {
public:
    static void describe(Description<AndroidBackButton>& d);

private:
    void onEnable() override;
    void onDisable() override;
    Routine pollEscape();

    Handle<UiButton> m_button;
    RoutineSlot m_poll;
};

/// Escape quits the app.
class QuitGame : public Component {
    void onFrame() override;
};

class VersionTextUpdater : public Component {
public:
    static void describe(Description<VersionTextUpdater>& d);

private:
    void onFrame() override;

    Handle<UiText> m_textVersion;
    Handle<BuildHelper> m_buildHelper;
};

}
