/*
 * Opens and closes the pause menu, on request or on Escape, which a routine started in the first
 * frame polls. Opening shows the panel, pauses the GameManager if there is one and sets the time
 * scale to 0. letTimeRun() takes back the last two and is shared by closing, leaving for the world
 * map and quitting. m_bPause records that the menu is open and decides what the next Escape does.
 */
#include "meta/pause/PauseMenu.h"

#include "board/state/GameManager.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundManager.h"
#include "core/save/BaseManager.h"
#include "meta/food/FoodManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Graphics.h"
#include "scripting/narration/NarrationManager.h"
#include "scripting/tutorial/TutorialManager.h"

namespace tv {

TV_COMPONENT(PauseMenu, Component);

void PauseMenu::describe(Description<PauseMenu>& d)
{
    d.required("m_goPauseMenu", &PauseMenu::m_goPauseMenu);
    d.required("m_imgMusic", &PauseMenu::m_imgMusic);
    d.required("m_imgSound", &PauseMenu::m_imgSound);
    d.field("m_sprMusicOn", &PauseMenu::m_sprMusicOn);
    d.field("m_sprMusicOff", &PauseMenu::m_sprMusicOff);
    d.field("m_sprSoundOn", &PauseMenu::m_sprSoundOn);
    d.field("m_sprSoundOff", &PauseMenu::m_sprSoundOff);
    d.field("m_bMainMenuPauseMenu", &PauseMenu::m_bMainMenuPauseMenu);
    d.state("m_bPause", &PauseMenu::m_bPause);
    d.state("m_bCreditsShown", &PauseMenu::m_bCreditsShown);
    d.operation("showPauseMenu", &PauseMenu::showPauseMenu);
    d.operation("hidePauseMenu", &PauseMenu::hidePauseMenu);
    d.operation("toggleMusic", &PauseMenu::toggleMusic);
    d.operation("toggleSound", &PauseMenu::toggleSound);
    d.operation("showCredits", &PauseMenu::showCredits);
    d.operation("hideCredits", &PauseMenu::hideCredits);
    d.operation("quitToWorldMap", &PauseMenu::quitToWorldMap);
    d.operation("quitGame", &PauseMenu::quitGame);
    d.operation("updateMusicGraphics", &PauseMenu::updateMusicGraphics);
    d.operation("updateSoundGraphics", &PauseMenu::updateSoundGraphics);
}

void PauseMenu::onFirstFrame() { start(pollEscape()); }

Routine PauseMenu::pollEscape()
{
    // The wait is counted in frames and not in seconds, since Escape must still be heard while the
    // time scale is 0.
    for (;;) {
        if (input().escapePressed())
            answerEscape();
        co_await nextFrame();
    }
}

// Without a GameManager pausing is allowed. With one it is refused once the game is won or while a
// tutorial is active, and a missing TutorialManager counts as no tutorial. This guards opening by
// Escape; a direct call of showPauseMenu() does not ask it.
static bool levelAllowsPausing()
{
    const Handle<GameManager> game = GameManager::Instance();
    const Handle<TutorialManager> tutorial = TutorialManager::Instance();
    return !game || (game->eGameState() != GameManager::GameState::Won && !(tutorial && tutorial->bActive()));
}

// The flag is tested first, so a NarrationManager is needed only where m_bMainMenuPauseMenu is
// set.
bool PauseMenu::mapTellsStory() const { return m_bMainMenuPauseMenu && NarrationManager::Instance()->bNarrationMode(); }

void PauseMenu::answerEscape()
{
    if (mapTellsStory() || (m_bMainMenuPauseMenu && m_bCreditsShown))
        return;
    // An open menu can be closed whatever state the level is in; levelAllowsPausing() is asked
    // only for opening.
    if (m_bPause)
        hidePauseMenu();
    else if (levelAllowsPausing())
        showPauseMenu();
}

void PauseMenu::showPauseMenu()
{
    if (mapTellsStory())
        return;
    m_goPauseMenu->setActive(true);
    if (const Handle<GameManager> game = GameManager::Instance())
        game->pause();
    m_bPause = true;
    updateMusicGraphics();
    updateSoundGraphics();
    timing().timeScale = 0;
}

// Does not look at m_bPause, so a call with the menu closed still restores time and unpauses the
// GameManager.
void PauseMenu::hidePauseMenu()
{
    letTimeRun();
    m_goPauseMenu->setActive(false);
}

void PauseMenu::letTimeRun()
{
    // Time returns to a fixed scale of 1, not to the value it had before the pause.
    timing().timeScale = 1;
    m_bPause = false;
    if (const Handle<GameManager> game = GameManager::Instance())
        game->unpause();
}

void PauseMenu::toggleMusic()
{
    MusicManager::Instance()->toggleMusic(m_bMainMenuPauseMenu);
    // The icon takes its state from the MusicManager, so it is refreshed after the toggle.
    updateMusicGraphics();
}

void PauseMenu::toggleSound()
{
    sounds().toggleSound();
    updateSoundGraphics();
}

namespace {
    void showSwitch(UiImage& icon, bool on, const Sprite* onPicture, const Sprite* offPicture)
    {
        icon.color = on ? c_white : c_grey;
        if (const Sprite* picture = on ? onPicture : offPicture)
            icon.sprite = picture;
    }
}

void PauseMenu::updateMusicGraphics()
{
    showSwitch(*m_imgMusic, MusicManager::Instance()->bMusic(), m_sprMusicOn, m_sprMusicOff);
}

void PauseMenu::updateSoundGraphics() { showSwitch(*m_imgSound, sounds().bSound(), m_sprSoundOn, m_sprSoundOff); }

void PauseMenu::showCredits() { m_bCreditsShown = true; }

// m_bCreditsShown stays true until forgetCredits() has run through, so on the map answerEscape()
// goes on ignoring Escape for that short while.
void PauseMenu::hideCredits() { start(m_creditsReset, forgetCredits()); }

Routine PauseMenu::forgetCredits()
{
    // The Escape press that closed the credits must not close the menu too.
    co_await frameEnd();
    co_await frameEnd();
    m_bCreditsShown = false;
}

void PauseMenu::quitToWorldMap()
{
    // The scale belongs to timing() and not to this menu, so it is set back before the scene is
    // left.
    letTimeRun();
    // Needs a GameManager, so this may be called only from within a level.
    if (!GameManager::Instance()->bDidSomethingInLevel())
        FoodManager::Instance()->increaseFoodByOne(true);
    world().loadScene(BaseManager::c_worldMapScene);
}

void PauseMenu::quitGame()
{
    letTimeRun();
    requestQuit();
}

}
