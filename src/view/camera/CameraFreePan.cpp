#include "view/camera/CameraManager.h"

#include "board/grid/GridBuilder.h"
#include "core/Helpers.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace tv {

namespace {
    // In inches a frame.
    constexpr float c_breakFreeSpeed = 0.035f;
    constexpr float c_dragSpeed = 0.0058f;

    constexpr float c_minPanPixels = 2;
    // Both for one frame.
    constexpr float c_maxGlideStep = 0.6f;
    constexpr float c_glideDecay = 0.87f;

    /// A touch that has only just begun has not moved.
    bool isFasterThan(const Touch& touch, float pixelsPerFrame)
    {
        return touch.deltaTime > 0 && length(touch.delta) > pixelsPerFrame * frameTime() / touch.deltaTime;
    }

    Vec3 groundUnder(Vec2 pixel) { return CoordConvertHelper::ScreenToWorldGroundPos({pixel, 0}, 0); }
}

void CameraManager::freeOnDrag()
{
    const std::vector<Touch>& touches = input().touches();
    if (m_bEnableFreeMode && touches.size() == 1 && isFasterThan(touches.front(), c_breakFreeSpeed * m_fDPI))
        m_eCamMode = CamMode::Free;
}

void CameraManager::moveFreely()
{
    const std::vector<Touch>& touches = input().touches();
    if (touches.empty())
        glide();
    else if (touches.size() == 1 && m_bEnableFreeMode)
        pan(touches.front());
    keepOverBoard();
}

void CameraManager::pan(const Touch& touch)
{
    if (touch.deltaTime <= 0) {
        m_fTouchVelocity = 0;
        return;
    }
    m_fTouchVelocity = length(touch.delta) / touch.deltaTime;
    if (isFasterThan(touch, c_dragSpeed * m_fDPI))
        m_bDragging = true;

    const float frameShare = frameTime() / touch.deltaTime;
    if (m_bDragging && length(touch.delta) * frameShare > c_minPanPixels) {
        m_v3LastDirection = flat(groundUnder({0, 0}) - groundUnder(touch.delta)) * frameShare;
        trans().setPosition(trans().position() + m_v3LastDirection);
        m_iLastTouchCount = 1;
    }
}

void CameraManager::glide()
{
    if (m_iLastTouchCount == 1) {
        m_iLastTouchCount = 0;
        m_fTouchVelocity = 1;
        if (length(m_v3LastDirection) > c_maxGlideStep)
            m_v3LastDirection = normalized(m_v3LastDirection) * c_maxGlideStep;
    } else if (m_fTouchVelocity > 1) {
        // The pixel speed of a touch that never panned: as a factor it would fling the camera across the board.
        m_fTouchVelocity = 0;
    }
    m_fTouchVelocity *= c_glideDecay;
    trans().setPosition(trans().position() + m_v3LastDirection * m_fTouchVelocity);
}

void CameraManager::keepOverBoard()
{
    const Vec3 upperLeft = GridBuilder::Instance()->v3UpperLeft();
    const Vec3 lowerRight = GridBuilder::Instance()->v3LowerRight();
    Vec3 position = trans().position();
    position.x = glm::clamp(position.x, upperLeft.x, lowerRight.x);
    position.z = glm::clamp(position.z, lowerRight.z - pullBack(), upperLeft.z - pullBack());
    trans().setPosition(position);
}

// This runs late in the frame of the release, when the avatar's input has already seen the drag and ignored it.
void CameraManager::endFinishedDrag()
{
    if (std::ranges::all_of(input().touches(), &Touch::released))
        m_bDragging = false;
}

}
