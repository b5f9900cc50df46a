#pragma once

#include "core/commands/Command.h"

// The treasure counter and the icon that flies to it.
namespace tv {

class TweenRectPosition;
class TweenScale;
class UiImage;
class UiText;

/// Flies an icon from a collected treasure to the counter. The flight's tween executes it on arrival.
class TreasureCollectFeedback : public Command, public SceneSingleton<TreasureCollectFeedback> {
public:
    static void describe(Description<TreasureCollectFeedback>& d);

    void showCollectFeedback(Vec3 _v3StartPos);

private:
    void onCreate() override;
    void onExecute() override;

    Handle<UiImage> m_image;
    Handle<TweenRectPosition> m_twRectPosition;
    Handle<TweenScale> m_twScale;
};

/// On the counter's text: how many treasures are left, and a check mark for none.
class TreasuresDisplay : public Component, public SceneSingleton<TreasuresDisplay> {
public:
    static void describe(Description<TreasuresDisplay>& d);

    void IncreaseTreasuresCounter();
    void UpdateResourcesCounter();

private:
    void onCreate() override;
    void onFirstFrame() override { takeCountFromBoard(); }
    void takeCountFromBoard();

    Handle<UiText> m_resourceFieldsUIText;
    Handle<UiText> m_text;
    Handle<UiImage> m_checkmarkImage;
    int treasuresToFind = 3;
    int treasuresFound = 0;
};

/// Hides the counter in a level without treasures.
class TreasureUIOnOff : public Component {
public:
    static void describe(Description<TreasureUIOnOff>& d);

private:
    void onFirstFrame() override;
    void hideIfUnneeded();

    Handle<Object> m_goTreasureUI;
};

}
