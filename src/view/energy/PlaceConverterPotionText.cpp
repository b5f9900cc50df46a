/*
 * Spawns a text, pins it to a point in the world and lets it rise and fade until its object is
 * destroyed. show creates the object and hands over to startMoving, which must set the pixel
 * distance, the rect and the position before it starts rise. Each call of show has its own object,
 * so several can be on screen at once.
 */
#include "view/energy/PlaceConverterPotionText.h"

#include "core/PrefabManager.h"
#include "core/audio/SoundManager.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Graphics.h"
#include "view/camera/CameraManager.h"

namespace tv {

TV_COMPONENT(PlaceConverterPotionText, Component);

void PlaceConverterPotionText::describe(Description<PlaceConverterPotionText>& d)
{
    d.required("m_text", &PlaceConverterPotionText::m_text);
    d.field("m_fDistance", &PlaceConverterPotionText::m_fDistance);
    d.field("_fMoveTime", &PlaceConverterPotionText::_fMoveTime);
    d.field("m_animCurve", &PlaceConverterPotionText::m_animCurve);
    d.state("pixelDistance", &PlaceConverterPotionText::pixelDistance);
    d.state("m_rectTrans", &PlaceConverterPotionText::m_rectTrans);
    d.state("m_v3Pos", &PlaceConverterPotionText::m_v3Pos);
}

void PlaceConverterPotionText::show(Vec3 _v3Pos, const std::string& _strText, bool _bPlayErrorSound)
{
    const Object& warning = world().spawn(PrefabManager::Instance()->m_goMoveUpText);
    warning.get<PlaceConverterPotionText>()->startMoving(_v3Pos, _strText, _bPlayErrorSound);
}

void PlaceConverterPotionText::startMoving(Vec3 _v3Pos, const std::string& _strText, bool _bPlayErrorSound)
{
    m_text->setText(_strText);
    // Measured once, in whole pixels: 0.1 of a screen 1000 pixels high gives 100.
    pixelDistance = static_cast<int>(m_fDistance * screen().size().y);
    m_rectTrans = m_text->rect();
    m_v3Pos = _v3Pos;
    if (_bPlayErrorSound)
        sounds().m_sfxInvalidMove.createAudioSourceAndPlaySFX2DCorrect();
    start(rise());
}

Routine PlaceConverterPotionText::rise()
{
    for (float elapsed = 0; elapsed < _fMoveTime;) {
        elapsed += frameTime();
        const float share = elapsed / _fMoveTime;
        m_text->color = c_white.withAlpha(m_animCurve.evaluate(share));

        // Projected anew in each frame, so the text stays with its place when the camera moves.
        Vec2 pixel = CameraManager::Instance()->m_mainCam->worldToScreen(m_v3Pos);
        // The last pass can have a share above 1, so the rise is clamped.
        pixel.y += static_cast<float>(pixelDistance) * clamp01(share);
        // A warning about a cell at the screen's side must still be readable.
        const float halfWidth = m_rectTrans->size().x * screen().uiScale() / 2;
        // A text 300 units wide at a scale of 2 keeps x at least 300 pixels from either side.
        pixel.x = glm::clamp(pixel.x, halfWidth, screen().size().x - halfWidth);
        m_rectTrans->object().setPosition({pixel, 0});
        co_await nextFrame();
    }
    object().destroy();
}

}
