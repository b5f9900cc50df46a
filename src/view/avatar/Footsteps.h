#pragma once

#include "core/audio/SoundObject.h"
#include "platform/scene/Component.h"

namespace tv {

class AudioSource;
class SpriteRenderer;
class Template;

/// Plays the avatar's steps, none of them again until all have been heard.
class PlayerSound : public Component {
public:
    static void describe(Description<PlayerSound>& d);

    void playFootStep();

private:
    void onFirstFrame() override;

    Handle<AudioSource> m_audioSource;
    /// The least time between two steps.
    float m_fThreshold = 0;

    std::vector<SoundObject> m_arFootStepSounds;
    std::vector<SoundObject> m_lFootStepPool;
    double m_fLastTimePlayed = 0;
};

/// Leaves prints and dust on the ground; the walk animation's events call it.
class ShoePrintSpawner : public Component {
public:
    static void describe(Description<ShoePrintSpawner>& d);

    void spawnLeftShoePrint() { spawnPrint(m_goLeftShoePrintPrefab, *m_transLeftShoe); }
    void spawnRightShoePrint() { spawnPrint(m_goRightShoePrintPrefab, *m_transRightShoe); }
    void spawnDust() { spawnDust(false); }
    void spawnDust(bool _bPlaySound);

private:
    void spawnPrint(const Template* print, const Object& shoe);

    const Template* m_goLeftShoePrintPrefab = nullptr;
    const Template* m_goRightShoePrintPrefab = nullptr;
    const Template* m_goDustPrefab = nullptr;
    Handle<Object> m_transLeftShoe;
    Handle<Object> m_transRightShoe;
    Handle<Object> m_transPlayer;
    Handle<PlayerSound> m_playerSound;
};

/// Fades a print out and removes it.
class ShoeprintFading : public Component {
public:
    static void describe(Description<ShoeprintFading>& d);

private:
    void onFirstFrame() override;
    void onFrame() override;

    Handle<SpriteRenderer> m_spriteRenderer;
    float m_fFadeTime = 5;
    float m_fPassedTime = 0;
    Color m_colInitialColor;
    Color m_colTargetColor;
};

}
