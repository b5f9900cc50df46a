#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Sprite;
class UiImage;

/// The menu behind the pause button and the Escape key, in levels and on the world map. Time stands still while it is
/// open.
class PauseMenu : public Component {
public:
    static void describe(Description<PauseMenu>& d);

    void showPauseMenu();
    /// Unpauses the level, whoever paused it.
    void hidePauseMenu();
    void toggleMusic();
    void toggleSound();
    void updateMusicGraphics();
    void updateSoundGraphics();
    /// These two only tell the menu; the buttons switch the credits panel themselves.
    void showCredits();
    void hideCredits();
    /// Refunds the food if the level is untouched.
    void quitToWorldMap();
    void quitGame();

private:
    void onFirstFrame() override;
    Routine pollEscape();
    Routine forgetCredits();
    void answerEscape();
    bool mapTellsStory() const;
    void letTimeRun();

    Handle<Object> m_goPauseMenu;
    Handle<UiImage> m_imgMusic;
    Handle<UiImage> m_imgSound;
    /// A switch that is off shows its picture struck through as well as grey; without these it keeps its picture.
    const Sprite* m_sprMusicOn = nullptr;
    const Sprite* m_sprMusicOff = nullptr;
    const Sprite* m_sprSoundOn = nullptr;
    const Sprite* m_sprSoundOff = nullptr;
    bool m_bMainMenuPauseMenu = false;
    bool m_bPause = false;
    bool m_bCreditsShown = false;
    RoutineSlot m_creditsReset;
};

}
