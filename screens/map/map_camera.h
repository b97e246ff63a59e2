#pragma once

#include "engine/math/vectors.h"
#include "engine/render/rect.h"
#include "world/level/level_controller_hooks.h"

// What the map level sees of a controller: the camera over the scrolled
// map and the scene clock that sways its objects.
class MapCamera final : public LevelControllerHooks
{
public:
    // The view is the virtual screen moved by minus the scroll offset.
    void SetView(Vec2 scroll, float halfWidth, float halfHeight)
    {
        m_centre = {-scroll.x, -scroll.y};
        m_view = {m_centre.x - halfWidth, m_centre.y + halfHeight, m_centre.x + halfWidth,
                  m_centre.y - halfHeight};
    }
    void AdvanceSceneClock(float frameTime) { m_sceneClock += frameTime / 1000.0f; }

    Rect GetCameraView() const override { return m_view; }
    Vec2 GetCameraCentre() const override { return m_centre; }
    void ResetSceneClock() override { m_sceneClock = 0.0f; }
    float GetSceneClock() const override { return m_sceneClock; }

private:
    Rect m_view{-640.0f, 384.0f, 640.0f, -384.0f};
    Vec2 m_centre;
    float m_sceneClock = 0.0f;
};
