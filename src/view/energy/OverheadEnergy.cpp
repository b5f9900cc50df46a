/*
 * Keeps a display at the player's place on the screen and lights one of its numbered children; a
 * separate component lets a text rise and fade. onFrame stores the player's viewport point, which
 * gives both the display's pixel position and the result of BatteryPos. BatteryPos is therefore as
 * old as the last frame that found a player.
 */
#include "view/energy/OverheadEnergy.h"

#include "board/state/ActionPointsManager.h"
#include "core/LayerMasks.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Graphics.h"

namespace tv {

namespace {
    /// In shares of the screen's height.
    constexpr float c_textRise = 0.1f;
}

TV_COMPONENT(NewActionPointsDisplay, Component);
TV_COMPONENT(MovePointChangeText, Component);

void NewActionPointsDisplay::describe(Description<NewActionPointsDisplay>& d)
{
    d.state("m_viewportPoint", &NewActionPointsDisplay::m_viewportPoint);
    d.operation("UpdateEnergyBars", &NewActionPointsDisplay::UpdateEnergyBars);
}

void NewActionPointsDisplay::onCreate()
{
    m_instance = this;
    m_text = object().findChild("text")->get<UiText>();
    showOnly(0);
}

void NewActionPointsDisplay::onFirstFrame() { m_player = world().findByTag(Tags::c_player); }

void NewActionPointsDisplay::onFrame()
{
    if (!m_player)
        return;
    m_viewportPoint = Camera::main()->worldToViewport(m_player->position());
    object().setPosition({Vec2(m_viewportPoint) * screen().size(), 0});
}

void NewActionPointsDisplay::UpdateEnergyBars(int _iActionPoints)
{
    showOnly(_iActionPoints);
    m_text->setText({});
}

Vec3 NewActionPointsDisplay::BatteryPos(float _fHeight) const
{
    return flat(Camera::main()->viewportToWorld(m_viewportPoint)) + c_up * _fHeight;
}

void NewActionPointsDisplay::showOnly(int level)
{
    // Each number up to c_maxActionPoints must exist as a child. A level of 0 matches none and
    // turns them all off, which is how onCreate starts.
    for (int i = 1; i <= ActionPointsManager::c_maxActionPoints; ++i)
        object().findChild(std::to_string(i))->setActive(i == level);
}

void MovePointChangeText::describe(Description<MovePointChangeText>& d)
{
    d.field("displayTime", &MovePointChangeText::displayTime);
}

Routine MovePointChangeText::riseAndFade()
{
    const Vec3 origin = position();
    const Handle<UiText> text = object().get<UiText>();
    for (float elapsed = 0; elapsed < displayTime;) {
        // The first pass has a share of 0, as time is added after the wait. One second into a
        // displayTime of 2 gives 0.5: half the opacity and a rise of 5 percent of the screen's
        // height.
        const float share = elapsed / displayTime;
        text->color.a = 1 - share;
        object().setPosition(origin + c_up * (c_textRise * screen().size().y * share));
        co_await nextFrame();
        elapsed += frameTime();
    }
    object().destroy();
}

}
