#include "core/audio/SoundManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace tv {

/// Gives a button its click.
class PlayButtonClickSound : public Component, public ClickListener {
public:
    static void describe(Description<PlayButtonClickSound>& d);

private:
    void onClick() override { sounds().m_sfxButtonClick.createAudioSourceAndPlaySFX2D(m_bIsToggleSoundButton); }

    /// The sound switch clicks when it turns sound on, not when it turns it off.
    bool m_bIsToggleSoundButton = false;
};

TV_COMPONENT(PlayButtonClickSound, Component);

void PlayButtonClickSound::describe(Description<PlayButtonClickSound>& d)
{
    d.field("m_bIsToggleSoundButton", &PlayButtonClickSound::m_bIsToggleSoundButton);
}

}
