#pragma once

#include "platform/scene/Component.h"

namespace tv {

/// Whether the level is being played, won or lost, and whether it takes taps. A loss can be taken back; a win is final.
class GameManager : public Component, public SceneSingleton<GameManager> {
public:
    enum class GameState { Won, Playing, Lost };

    static void describe(Description<GameManager>& d);

    GameState eGameState() const { return m_eGameState; }
    void win();
    void lose();
    void revive();

    /// One flag, not a count. It only keeps taps off the board: time runs on.
    bool bIsPaused() const { return m_bIsPaused; }
    void pause() { m_bIsPaused = true; }
    void unpause() { m_bIsPaused = false; }

    /// Without it the level camera stands still too.
    bool bIsEnabled() const { return m_bIsEnabled; }
    void enableGame() { m_bIsEnabled = true; }
    void disableGame() { m_bIsEnabled = false; }

    /// A tile has been removed since the build.
    bool bDidSomethingInLevel() const { return m_bDidSomethingInLevel; }
    void bDidSomethingInLevel(bool value) { m_bDidSomethingInLevel = value; }

    /// The losses counted so far, in any level.
    int iRestarts() const { return m_iRestarts; }
    void iRestarts(int value) { m_iRestarts = value; }
    bool bShowRefillButton() const { return m_iRestarts >= m_iRestartsMax; }

    int m_iRestartsMax = 1;

private:
    void onCreate() override { m_instance = this; }
    void onFirstFrame() override;

    GameState m_eGameState = GameState::Playing;
    bool m_bIsPaused = false;
    bool m_bIsEnabled = true;
    bool m_bDidSomethingInLevel = false;
    int m_iRestarts = 0;
};

}
