/*
 * Puts the coin balance, the progress bar and a stopwatch on screen. Coins and stopwatch are
 * written anew each frame. The bar is filled at its first frame and after that changes only when
 * one of its two update methods is called.
 */
#include "meta/bar/Readouts.h"

#include "meta/bar/CoinsManager.h"
#include "meta/bar/MetaAPManager.h"
#include "platform/data/StateCodecs.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace tv {

TV_COMPONENT(CoinsUI, Component);
TV_COMPONENT(MetaAPNeededScript, Component);
TV_COMPONENT(Timer, Component);

void CoinsUI::describe(Description<CoinsUI>& d) { d.required("m_text", &CoinsUI::m_text); }

// Asks for the manager each frame, which also creates it if nothing has used it yet.
void CoinsUI::onFrame() { m_text->setText(std::to_string(CoinsManager::Instance()->iVisibleCurrentCoins())); }

void MetaAPNeededScript::describe(Description<MetaAPNeededScript>& d)
{
    d.required("progressSlider", &MetaAPNeededScript::progressSlider);
    d.state("metaAPNeededForNextZone", &MetaAPNeededScript::metaAPNeededForNextZone);
    d.operation("UpdateNewZoneNeededAPs", &MetaAPNeededScript::UpdateNewZoneNeededAPs);
    d.operation("updateMetaAPAddProgress", &MetaAPNeededScript::updateMetaAPAddProgress);
}

void MetaAPNeededScript::onFirstFrame()
{
    // The bar is also seen on the map and after a loss, where no win fills it in.
    UpdateNewZoneNeededAPs();
    // The range is set before this, so the value is measured against its own zone: 5 points in a
    // zone of 8 fill five eighths.
    updateMetaAPAddProgress();
}

void MetaAPNeededScript::UpdateNewZoneNeededAPs()
{
    // The zone size is copied here, so this has to be called again whenever the visible side
    // enters another zone.
    metaAPNeededForNextZone = MetaAPManager::Instance()->iVisibleAPToNextZone();
    progressSlider->setRange(0, static_cast<float>(metaAPNeededForNextZone));
}

void MetaAPNeededScript::updateMetaAPAddProgress()
{
    progressSlider->setValue(static_cast<float>(MetaAPManager::Instance()->iVisibleMetaAP()));
}

void Timer::describe(Description<Timer>& d)
{
    d.required("m_text", &Timer::m_text);
    d.state("m_dtStart", &Timer::m_dtStart);
}

void Timer::onFirstFrame() { m_dtStart = utcNow(); }

void Timer::onFrame()
{
    // Taken from the clock and not summed from frames, so slow frames lose nothing. 125 seconds
    // show as 02:05.
    const std::chrono::hh_mm_ss elapsed(utcNow() - m_dtStart);
    m_text->setText(fmt::format("{:02}:{:02}", elapsed.minutes().count(), elapsed.seconds().count()));
}

}
