#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace tv {

class Command;
class CommandGroup;
class UiRect;
class UiText;

/// The scene's one speech bubble. It reveals a text word by word with its tail at the speaker, closes after a time or
/// at a tap, and runs the next command. In a level it also takes the camera and hides the HUD.
class SpeechBubble : public Component, public SceneSingleton<SpeechBubble> {
public:
    enum class SpeechBubbleMode { Level, Map };
    enum class ScreenPos { Left, Right };

    static void describe(Description<SpeechBubble>& d);

    /// In a level, an empty speaker or focus means the avatar.
    void setTarget(Handle<Object> _transSpeaker, Handle<Object> _transCamFocus, SpeechBubbleMode _speechBubbleMode);
    /// Runs when the bubble ends.
    void cmdOnTap(Handle<Command> _cmdOnTap) { m_cmdOnTap = _cmdOnTap; }
    bool bActive() const { return m_bActive; }

    void startSpeechBubble(const std::string& _strText, bool _bPause, bool _bItalic, const std::string& _strAuthor,
        const std::string& _strSource);
    void startSpeechBubbleTimed(const std::string& _strText, float _fSeconds, bool _bItalic,
        const std::string& _strAuthor, const std::string& _strSource);

    /// The pieces in which a text is revealed: words with their trailing space, and "\n" turned into line feeds.
    static std::vector<std::string> revealSteps(std::string_view text);

private:
    void onCreate() override { m_instance = this; }
    void onFirstFrame() override;
    void onLateFrame() override;

    void show(const std::string& text, bool italic, const std::string& author, const std::string& source);
    void hide();
    Routine reveal(float duration, bool pause);
    Routine closeAtTap(bool pause);
    void blip(float pitchOffset = 0) const;
    void showCredits(const std::string& author, const std::string& source);
    bool nextSpeaksAtOnce() const;
    void triggerNextCommand();
    /// Which side the tail is on, whether the body hangs below the speaker, and the body's edge nearest to them.
    struct Placement {
        ScreenPos side = ScreenPos::Right;
        bool below = false;
        float edgeY = 0;
    };
    Placement placeOnMap(Vec3 speaker, float tipX, ScreenPos usualSide) const;
    Placement placeAbove(Vec3 speaker, ScreenPos side, float bodyHeight) const;
    float tailXFor(float tipX, ScreenPos side) const;
    float bodyXFor(float tailX) const;
    /// With a speaker, what holds the speaker's own point does not count.
    bool leavesInView(const Rect& area, std::optional<Vec2> speaker) const;
    void place(UiRect& part, Vec2 pixel) const;

    /// The body, the panel in it that gives its width, and the tail.
    Handle<UiRect> m_rtransUpperPart;
    Handle<UiRect> m_rtransUpperInnerPart;
    Handle<UiRect> m_rtransLowerPart;
    Handle<UiText> m_text;
    Handle<CommandGroup> m_commandActivate;
    Handle<CommandGroup> m_commandDeactivate;
    Handle<Object> m_goAuthor;
    Handle<UiText> m_textAuthor;
    Handle<Object> m_goSource;
    Handle<UiText> m_textSource;
    /// Shown only while a tap would close the bubble.
    Handle<Object> m_goTapHint;
    /// On the map, what the bubble keeps in view when it can, by turning its tail or hanging below its speaker.
    std::vector<Handle<UiRect>> m_lKeepInView;

    Handle<Command> m_cmdOnTap;
    std::string m_strRemainingLetters;
    std::string m_strTextInSpeechBubble;
    std::string m_strAuthor;
    std::string m_strSource;
    /// The body's height, in UI units, once the whole text is out.
    float m_fFullBodyHeight = 0;
    Handle<Object> m_transSpeaker;
    Handle<Object> m_transCamFocus;
    /// The level camera's own setting, to give back.
    bool m_bEnableFreeMode = true;
    bool m_bItalic = false;
    bool m_bActive = false;
    SpeechBubbleMode m_eSpeechBubbleMode = SpeechBubbleMode::Level;
    ScreenPos m_screenPos = ScreenPos::Right;
};

}
