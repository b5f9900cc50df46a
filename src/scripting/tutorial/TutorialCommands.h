#pragma once

#include "core/commands/Command.h"
#include "scripting/tutorial/TutorialManager.h"

namespace tv {

class Animator;

/// A command that drives the tutorial overlay.
class TutorialBase : public CommandOnceAtStart {
public:
    struct TutorialInstruction {
        static void describe(Description<TutorialInstruction>& d);

        /// Hands its command, if it has one, to the overlay.
        void activateCmdAfterTapped() const;

        std::string m_strText;
        /// A ground point (x, z).
        Vec2 m_v2TargetPos {0};
        Handle<Command> m_cmdAfterTapped;
    };

protected:
    virtual void unsubscribeOnSceneEnd() { }

private:
    void onDestroy() override { unsubscribeOnSceneEnd(); }
    void onAppQuit() override { unsubscribeOnSceneEnd(); }
};

/// One step of a tutorial: closes the text before it and shows its own, or ends the tutorial.
class CommandTutorialInstruction : public TutorialBase {
public:
    enum class TutorialMode { WorldPos, UIPos, NoPointer, EndTutorial };
    enum class PauseButtonAction { None, Activate, Deactivate };

    static void describe(Description<CommandTutorialInstruction>& d);

protected:
    void onExecuteOnce() override { start(step()); }

private:
    Routine step();
    void showText();
    void endTutorial();

    TutorialInstruction m_tutInstruction;
    TutorialMode m_eTutorialMode = TutorialMode::WorldPos;
    TutorialManager::TapToContinueMode m_eTapToContinueMode = TutorialManager::TapToContinueMode::None;
    bool m_bDelayInBeginning = false;
    Handle<UiRect> m_rtScreenPosTarget;
    bool m_bChangeMinHeightOnDeactivate = true;
    PauseButtonAction m_ePauseButtonAction = PauseButtonAction::None;
};

/// Places for tutorials written in code. The levels' own are all chains of instructions, so these do nothing.
class Tutorial1 : public TutorialBase {
protected:
    void onExecuteOnce() override { }
};

class Tutorial2 : public TutorialBase {
protected:
    void onExecuteOnce() override { }
};

/// Fades a shape that marks an area of the board in and out.
class AreaShapeTutorialSprite : public Component {
public:
    enum class FadeMode { Invisible, FadeIn, FadeOut };

    static void describe(Description<AreaShapeTutorialSprite>& d);

    void startFadeIn() { fade(FadeMode::FadeIn); }
    void startFadeOut() { fade(FadeMode::FadeOut); }

private:
    void fade(FadeMode mode);

    Handle<Animator> m_animator;
};

}
