#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Camera;
class Sky;
class UiImage;

/// On the main camera: tints the background and the top of the HUD in the colour of the level's world.
class AdjustColorsToWorld : public Component {
public:
    static void describe(Description<AdjustColorsToWorld>& d);

    Color colCurrentBGColor() const { return m_colCurrentBGColor; }
    Color colCurrentUIColor() const { return m_colCurrentUIColor; }

    /// One for each ten levels. The last also serves every scene that is not a numbered level.
    std::vector<Color> m_arWorldColors;

private:
    void onCreate() override;
    void onFirstFrame() override;
    std::string checkColors(class Assets&) const;

    Handle<Sky> m_skybox;
    Handle<UiImage> m_imageUpperPart;
    Handle<Camera> m_cam;
    Color m_colCurrentBGColor;
    Color m_colCurrentUIColor;
};

}
