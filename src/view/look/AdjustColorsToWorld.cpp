/*
 * Picks a colour by the scene's name, derives a darker one for the UI, and paints the background
 * and a HUD image with them. onCreate computes both colours and onFirstFrame applies them, so the
 * getters have nothing to give before onCreate.
 */
#include "view/look/AdjustColorsToWorld.h"

#include "core/Helpers.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"

namespace tv {

namespace {
    constexpr int c_levelsPerWorld = 10;
    constexpr float c_uiDarkening = 0.4f;
}

TV_COMPONENT(AdjustColorsToWorld, Component);

void AdjustColorsToWorld::describe(Description<AdjustColorsToWorld>& d)
{
    d.required("m_arWorldColors", &AdjustColorsToWorld::m_arWorldColors);
    d.field("m_skybox", &AdjustColorsToWorld::m_skybox);
    d.field("m_imageUpperPart", &AdjustColorsToWorld::m_imageUpperPart);
    d.field("m_cam", &AdjustColorsToWorld::m_cam);
    d.state("m_colCurrentBGColor", &AdjustColorsToWorld::m_colCurrentBGColor);
    d.state("m_colCurrentUIColor", &AdjustColorsToWorld::m_colCurrentUIColor);
    d.check(&AdjustColorsToWorld::checkColors);
}

std::string AdjustColorsToWorld::checkColors(Assets&) const
{
    // With an empty list, size() - 1 in onCreate would wrap around.
    return m_arWorldColors.empty() ? "m_arWorldColors needs at least one colour" : "";
}

void AdjustColorsToWorld::onCreate()
{
    size_t index = m_arWorldColors.size() - 1;
    // Levels 1 to 10 give index 0, and level 25 gives 24 / 10 = 2. Levels beyond the list get the
    // last colour; numbers below 1 count as level 1, so no negative value is cast to size_t.
    if (const std::optional<int> level = parseWholeNumber(world().sceneName()))
        index = std::min(index, static_cast<size_t>((std::max(*level, 1) - 1) / c_levelsPerWorld));
    m_colCurrentBGColor = m_arWorldColors[index];
    m_colCurrentUIColor = blend(m_colCurrentBGColor.withAlpha(1), c_black, c_uiDarkening);
}

void AdjustColorsToWorld::onFirstFrame()
{
    // Without a skybox the camera's background is coloured instead, so one of the two must be set.
    if (m_skybox)
        m_skybox->material.setColor("_Tint", m_colCurrentBGColor);
    else
        m_cam->background = m_colCurrentBGColor;
    if (m_imageUpperPart)
        m_imageUpperPart->color = m_colCurrentUIColor;
}

}
