/*
 * Holds the sound effects that play can ask for and the switch that silences them. Callers reach
 * an entry through sounds() and play it by SoundObject's methods, which look at bSound themselves.
 * The manager itself plays just the one-shots with a delay, whose wait runs on this component
 * because it survives a scene change.
 */
#pragma once

#include "core/SceneHelpers.h"
#include "core/audio/SoundObject.h"

namespace tv {

/// The table of sound effects and the player's sound setting. The first one lasts for the whole run.
class SoundManager : public Component, public PersistentSingleton<SoundManager> {
public:
    static void describe(Description<SoundManager>& d);

    bool bSound() const { return m_bSound; }
    void toggleSound();
    // Waits for the object's m_fDelay, then plays its clip if sound is still on and the source
    // still exists.
    void delayedPlayOneShot(AudioSource& _audioSource, const SoundObject& _soundObject);

    // Each entry carries its own clip, volume and delay, and is silent until its clip is set.
    SoundObject m_sfxStep1;
    SoundObject m_sfxStep2;
    SoundObject m_sfxStep3;
    SoundObject m_sfxStep4;
    SoundObject m_sfxStep5;
    SoundObject m_sfxTileBase1;
    SoundObject m_sfxTileBase2;
    SoundObject m_sfxTileBase3;
    SoundObject m_sfxTileGlass;
    SoundObject m_sfxTileWood;
    SoundObject m_sfxTileStone;
    SoundObject m_sfxTileEnergy;
    SoundObject m_sfxTileLineRemover;
    SoundObject m_sfxOuch;
    SoundObject m_sfxTreasureCollect;
    SoundObject m_sfxOpenChest;
    SoundObject m_sfxExitLocated;
    SoundObject m_sfxModifier;
    SoundObject m_sfxBomb;
    SoundObject m_sfxMole;
    SoundObject m_sfxFightEnemy;
    SoundObject m_sfxEnemyDies;
    SoundObject m_sfxConverter;
    SoundObject m_sfxDrawBow;
    SoundObject m_sfxShootBow;
    SoundObject m_sfxUnlockDoor;
    SoundObject m_sfxPuckBounce;
    SoundObject m_sfxPuckPop;
    SoundObject m_sfxTileLandOnGround;
    SoundObject m_sfxWallCrumble;
    SoundObject m_sfxInvalidMove;
    SoundObject m_sfxIntuitionCharged;
    SoundObject m_sfxUseIntuition;
    SoundObject m_sfxPopUpSlide;
    SoundObject m_sfxLoseAppear;
    SoundObject m_sfxLoseDisappear;
    SoundObject m_sfxRewardCoin;
    SoundObject m_sfxGetReward;
    SoundObject m_sfxButtonClick;
    SoundObject m_sfxSpeechBubble;
    SoundObject m_sfxUseFood;
    SoundObject m_sfxUseCoins;
    SoundObject m_sfxCombineSound;
    SoundObject m_sfxYouWin;

private:
    // The result can be ignored because nothing follows that a rejected copy would have to skip.
    void onCreate() override { becomeInstance(*this); }
    void onFirstFrame() override;
    Routine playWithDelay(Handle<AudioSource> _audioSource, SoundObject _soundObject);

    bool m_bSound = true;
};

/// Short for the table, as in `sounds().m_sfxBomb`.
inline SoundManager& sounds() { return *SoundManager::Instance(); }

}
