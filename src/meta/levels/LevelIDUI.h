#pragma once

#include "platform/scene/Component.h"

namespace tv {

class CommandPlayTween;
class UiText;

/// The banner that names the level during the camera's intro.
class LevelIDUI : public Component, public SceneSingleton<LevelIDUI> {
public:
    static void describe(Description<LevelIDUI>& d);

    /// Sends the banner away, once.
    void end();

private:
    void onCreate() override;
    void onFirstFrame() override;

    Handle<CommandPlayTween> m_cmdAppear;
    Handle<CommandPlayTween> m_cmdDisappear;
    Handle<UiText> m_text;
    bool m_bEnd = false;
};

}
