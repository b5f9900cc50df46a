#include "meta/levels/LevelIDUI.h"

#include "core/commands/ObjectCommands.h"
#include "core/tweens/TweenBase.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"

namespace tv {

TV_COMPONENT(LevelIDUI, Component);

void LevelIDUI::describe(Description<LevelIDUI>& d)
{
    d.required("m_cmdAppear", &LevelIDUI::m_cmdAppear);
    d.required("m_cmdDisappear", &LevelIDUI::m_cmdDisappear);
    d.required("m_text", &LevelIDUI::m_text);
    d.state("m_bEnd", &LevelIDUI::m_bEnd);
    d.operation("end", &LevelIDUI::end);
}

void LevelIDUI::onCreate() { m_instance = this; }

void LevelIDUI::onFirstFrame()
{
    m_text->setText("Level " + world().sceneName());
    // A restart skips the intro before the first frame; a banner that came then would never leave.
    if (!m_bEnd)
        m_cmdAppear->execute();
}

void LevelIDUI::end()
{
    if (std::exchange(m_bEnd, true))
        return;
    TweenBase& appearing = *m_cmdAppear->m_tweenBase;
    if (appearing.fVal() == 1) {
        m_cmdDisappear->execute();
    } else {
        // Wherever the appear curve stands, short of its end, still on its way or not yet started, it runs back from
        // there. A banner sent away before it came so shows for a moment and shrinks away.
        appearing.toggleDir();
        m_cmdAppear->execute();
    }
}

}
