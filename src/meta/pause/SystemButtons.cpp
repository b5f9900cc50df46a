/*
 * Small menu components: a delete button that asks before it acts, an Escape poller that clicks a
 * button, a quit on Escape and a version text. The delete button is a state machine: creation
 * enters Delete, the first processClick() enters AskToConfirm, and the second erases the progress
 * and reloads the current scene. Cancelling or disabling it leads from the question back to
 * Delete.
 */
#include "meta/pause/SystemButtons.h"

#include "meta/developer/BuildHelper.h"
#include "meta/food/FoodManager.h"
#include "meta/levels/LevelListManager.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Device.h"
#include "platform/ui/Widgets.h"

namespace tv {

TV_COMPONENT(DeleteSaveGameMenuButton, Component);
TV_COMPONENT(AndroidBackButton, Component);
TV_COMPONENT(QuitGame, Component);
TV_COMPONENT(VersionTextUpdater, Component);

void DeleteSaveGameMenuButton::describe(Description<DeleteSaveGameMenuButton>& d)
{
    d.required("m_deleteButtonText", &DeleteSaveGameMenuButton::m_deleteButtonText);
    d.field("m_levelListManager", &DeleteSaveGameMenuButton::m_levelListManager);
    d.field("m_strDelete", &DeleteSaveGameMenuButton::m_strDelete);
    d.field("m_strConfirm", &DeleteSaveGameMenuButton::m_strConfirm);
    d.field("m_strDone", &DeleteSaveGameMenuButton::m_strDone);
    d.state("m_eButtonState", &DeleteSaveGameMenuButton::m_eButtonState);
    d.operation("processClick", &DeleteSaveGameMenuButton::processClick);
    d.operation("cancel", &DeleteSaveGameMenuButton::cancel);
}

void DeleteSaveGameMenuButton::onCreate() { enter(ButtonState::Delete); }

// Changes state and label together, so that the text fits what the next click does. Every state
// but Delete gets the confirm text.
void DeleteSaveGameMenuButton::enter(ButtonState state)
{
    m_eButtonState = state;
    m_deleteButtonText->setText(state == ButtonState::Delete ? m_strDelete : m_strConfirm);
}

static void eraseProgress()
{
    preferences().eraseAll();
    preferences().flush();
    // Loading comes after the erase, so that FoodManager takes up the emptied preferences instead
    // of keeping its old values.
    FoodManager::Instance()->load();
    // A mover still waiting belongs to progress that is now gone, so it is destroyed at once,
    // before the scene is loaded again.
    if (const Handle<AvatarToNextLevelMover> mover = AvatarToNextLevelMover::Instance())
        mover->object().destroyNow();
}

void DeleteSaveGameMenuButton::processClick()
{
    if (m_eButtonState == ButtonState::Delete) {
        enter(ButtonState::AskToConfirm);
    } else if (m_eButtonState == ButtonState::AskToConfirm) {
        eraseProgress();
        world().loadScene(world().sceneName());
    }
}

void DeleteSaveGameMenuButton::cancel()
{
    // Has no effect outside the question, so onDisable() can call it in any state.
    if (m_eButtonState == ButtonState::AskToConfirm)
        enter(ButtonState::Delete);
}

void AndroidBackButton::describe(Description<AndroidBackButton>& d)
{
    d.required("m_button", &AndroidBackButton::m_button);
}

// Polling lasts from enabling to disabling, so a closed panel does not react to Escape.
void AndroidBackButton::onEnable() { start(m_poll, pollEscape()); }

void AndroidBackButton::onDisable() { m_poll.stop(); }

Routine AndroidBackButton::pollEscape()
{
    // Waiting comes first: a press that opened this panel is not meant to close it again.
    for (const long openedIn = timing().frame;;) {
        co_await nextFrame();
        // Covers a routine that resumes in the very frame in which it was started: opened in frame
        // 120, a press in 120 is ignored and one in 121 clicks.
        if (input().escapePressed() && timing().frame != openedIn)
            m_button->click();
    }
}

void QuitGame::onFrame()
{
    if (input().escapePressed())
        requestQuit();
}

void VersionTextUpdater::describe(Description<VersionTextUpdater>& d)
{
    d.required("m_textVersion", &VersionTextUpdater::m_textVersion);
    d.required("m_buildHelper", &VersionTextUpdater::m_buildHelper);
}

// The text is set anew every frame, so a changed m_strClientVersion shows without a further call.
void VersionTextUpdater::onFrame() { m_textVersion->setText("Version " + m_buildHelper->m_strClientVersion); }

}
