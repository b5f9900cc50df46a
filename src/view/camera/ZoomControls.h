#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Sprite;
class UiImage;

/// Zooms the level camera in when two fingers spread, and out when they close.
class TouchCameraZoom : public Component {
public:
    static void describe(Description<TouchCameraZoom>& d);

private:
    void onFrame() override;

    int lastFrameTouchCount = 0;
    float gestureBeginDistance = 0;
    /// In pixels.
    float tolerance = 7.5f;
};

/// Widens the camera on its object on a tall screen, which would otherwise show only a sliver of the board.
class MinimumViewWidth : public Component {
public:
    static void describe(Description<MinimumViewWidth>& d);

private:
    void onCreate() override;

    /// In degrees.
    float m_fHorizontalFOV = 0;
};

/// The HUD's zoom toggle. Its picture shows what a press will do.
class ZoomButtonScript : public Component, public SceneSingleton<ZoomButtonScript> {
public:
    enum class ZoomMode { ZoomIn, ZoomOut };

    static void describe(Description<ZoomButtonScript>& d);

    void setToZoomIn();
    void setToZoomOut();
    void toggleZoom();
    void activate();
    void deactivate();

private:
    void onCreate() override { m_instance = this; }

    const Sprite* m_sprZoomIn = nullptr;
    const Sprite* m_sprZoomOut = nullptr;
    Handle<UiImage> m_image;
    ZoomMode m_eZoomMode = ZoomMode::ZoomIn;
};

}
