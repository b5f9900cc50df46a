/*
 * Loads and saves the sound setting, binds the table of effects to data, and plays one-shots that
 * have a delay. SoundObject checks bSound before it plays, and hands over to delayedPlayOneShot
 * when its delay is not zero. The wait then runs as a routine on this manager, which checks the
 * setting and the source again at its end.
 */
#include "core/audio/SoundManager.h"

#include "core/save/SaveGame.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(SoundManager, Component);

// An effect added to the header needs its line here too, or data cannot give it a clip and it
// stays silent.
void SoundManager::describe(Description<SoundManager>& d)
{
    d.state("m_bSound", &SoundManager::m_bSound);
    d.field("m_sfxStep1", &SoundManager::m_sfxStep1);
    d.field("m_sfxStep2", &SoundManager::m_sfxStep2);
    d.field("m_sfxStep3", &SoundManager::m_sfxStep3);
    d.field("m_sfxStep4", &SoundManager::m_sfxStep4);
    d.field("m_sfxStep5", &SoundManager::m_sfxStep5);
    d.field("m_sfxTileBase1", &SoundManager::m_sfxTileBase1);
    d.field("m_sfxTileBase2", &SoundManager::m_sfxTileBase2);
    d.field("m_sfxTileBase3", &SoundManager::m_sfxTileBase3);
    d.field("m_sfxTileGlass", &SoundManager::m_sfxTileGlass);
    d.field("m_sfxTileWood", &SoundManager::m_sfxTileWood);
    d.field("m_sfxTileStone", &SoundManager::m_sfxTileStone);
    d.field("m_sfxTileEnergy", &SoundManager::m_sfxTileEnergy);
    d.field("m_sfxTileLineRemover", &SoundManager::m_sfxTileLineRemover);
    d.field("m_sfxOuch", &SoundManager::m_sfxOuch);
    d.field("m_sfxTreasureCollect", &SoundManager::m_sfxTreasureCollect);
    d.field("m_sfxOpenChest", &SoundManager::m_sfxOpenChest);
    d.field("m_sfxExitLocated", &SoundManager::m_sfxExitLocated);
    d.field("m_sfxModifier", &SoundManager::m_sfxModifier);
    d.field("m_sfxBomb", &SoundManager::m_sfxBomb);
    d.field("m_sfxMole", &SoundManager::m_sfxMole);
    d.field("m_sfxFightEnemy", &SoundManager::m_sfxFightEnemy);
    d.field("m_sfxEnemyDies", &SoundManager::m_sfxEnemyDies);
    d.field("m_sfxConverter", &SoundManager::m_sfxConverter);
    d.field("m_sfxDrawBow", &SoundManager::m_sfxDrawBow);
    d.field("m_sfxShootBow", &SoundManager::m_sfxShootBow);
    d.field("m_sfxUnlockDoor", &SoundManager::m_sfxUnlockDoor);
    d.field("m_sfxPuckBounce", &SoundManager::m_sfxPuckBounce);
    d.field("m_sfxPuckPop", &SoundManager::m_sfxPuckPop);
    d.field("m_sfxTileLandOnGround", &SoundManager::m_sfxTileLandOnGround);
    d.field("m_sfxWallCrumble", &SoundManager::m_sfxWallCrumble);
    d.field("m_sfxInvalidMove", &SoundManager::m_sfxInvalidMove);
    d.field("m_sfxIntuitionCharged", &SoundManager::m_sfxIntuitionCharged);
    d.field("m_sfxUseIntuition", &SoundManager::m_sfxUseIntuition);
    d.field("m_sfxPopUpSlide", &SoundManager::m_sfxPopUpSlide);
    d.field("m_sfxLoseAppear", &SoundManager::m_sfxLoseAppear);
    d.field("m_sfxLoseDisappear", &SoundManager::m_sfxLoseDisappear);
    d.field("m_sfxRewardCoin", &SoundManager::m_sfxRewardCoin);
    d.field("m_sfxGetReward", &SoundManager::m_sfxGetReward);
    d.field("m_sfxButtonClick", &SoundManager::m_sfxButtonClick);
    d.field("m_sfxSpeechBubble", &SoundManager::m_sfxSpeechBubble);
    d.field("m_sfxUseFood", &SoundManager::m_sfxUseFood);
    d.field("m_sfxUseCoins", &SoundManager::m_sfxUseCoins);
    d.field("m_sfxCombineSound", &SoundManager::m_sfxCombineSound);
    d.field("m_sfxYouWin", &SoundManager::m_sfxYouWin);
    d.operation("toggleSound", &SoundManager::toggleSound);
}

// Until this runs, m_bSound has its default, true.
void SoundManager::onFirstFrame() { m_bSound = SaveGame::bIntToBool(SaveGame::Instance()->getSound()); }

void SoundManager::toggleSound()
{
    // Flipped first, so that the save gets the new state. Sounds that already play are left alone.
    m_bSound = !m_bSound;
    SaveGame::Instance()->setSound(SaveGame::iBoolToInt(m_bSound));
}

// Expects the caller to have set the source's volume, as SoundObject::playOneShot does, since
// m_fVolume is not applied here or in the routine. While sound is off no wait starts, so turning
// it on later does not bring the effect back.
void SoundManager::delayedPlayOneShot(AudioSource& _audioSource, const SoundObject& _soundObject)
{
    if (m_bSound)
        start(playWithDelay(_audioSource, _soundObject));
}

// Both parameters are taken by value because the routine outlives the call: the handle can tell
// that the source has gone, and the copy keeps clip and delay even if the caller's SoundObject was
// a temporary.
Routine SoundManager::playWithDelay(Handle<AudioSource> _audioSource, SoundObject _soundObject)
{
    // With m_fDelay at 0.5 the checks below come half a second later, so switching sound off in
    // that time silences the effect.
    co_await seconds(_soundObject.m_fDelay);
    // The manager outlives the scene that the source was in.
    if (m_bSound && _audioSource)
        _audioSource->playOneShot(_soundObject.m_clip);
}

}
