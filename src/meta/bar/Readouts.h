#pragma once

#include "platform/scene/Component.h"
#include "platform/system/Clock.h"

namespace tv {

class UiSlider;
class UiText;

/// Shows the visible coin balance.
class CoinsUI : public Component {
public:
    static void describe(Description<CoinsUI>& d);

private:
    void onFrame() override;

    Handle<UiText> m_text;
};

/// Shows the visible side of the MetaAP bar on a slider.
class MetaAPNeededScript : public Component {
public:
    static void describe(Description<MetaAPNeededScript>& d);

    void UpdateNewZoneNeededAPs();
    void updateMetaAPAddProgress();

private:
    void onFirstFrame() override;

    Handle<UiSlider> progressSlider;
    int metaAPNeededForNextZone = 0;
};

/// A stopwatch, in minutes and seconds since its first frame.
class Timer : public Component {
public:
    static void describe(Description<Timer>& d);

private:
    void onFirstFrame() override;
    void onFrame() override;

    Handle<UiText> m_text;
    UtcTime m_dtStart {};
};

}
