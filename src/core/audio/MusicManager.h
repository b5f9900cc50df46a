#pragma once

#include "core/SceneHelpers.h"
#include "core/tweens/EffectTweens.h"

namespace tv {

/// Cross-fades between the map's music and the levels', and keeps the music setting. The first one lasts for the run.
class MusicManager : public Component, public PersistentSingleton<MusicManager> {
public:
    static void describe(Description<MusicManager>& d);

    bool bMusic() const { return m_bMusic; }
    void playLevelMusic() { playMusic(*m_twMap, *m_twLevel); }
    void playMapMusic() { playMusic(*m_twLevel, *m_twMap); }
    /// `_bOnMap` says which piece to resume.
    void toggleMusic(bool _bOnMap);
    void muteAll();

private:
    void onCreate() override { becomeInstance(*this); }
    void onFirstFrame() override;
    void playMusic(TweenAudioVolume& _twFadeOut, TweenAudioVolume& _twFadeIn);

    Handle<TweenAudioVolume> m_twMap;
    Handle<TweenAudioVolume> m_twLevel;
    bool m_bMusic = true;
};

/// Keeps its object, with whatever sounds on it, for the whole run.
class AudioWatcher : public Component, public PersistentSingleton<AudioWatcher> {
private:
    void onCreate() override { becomeInstance(*this); }
};

}
