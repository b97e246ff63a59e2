/*
 * Advances and paints one frame of the map. Update scrolls first, then moves the level, ends a
 * wonder's reveal when its time is up and takes dialog answers near the end; Draw turns the same
 * m_scroll into the view the level is seen through, then lays the screen's controls and the
 * overlay on top.
 */
#include "engine/app/application.h"
#include "engine/gui/gui_dialog.h"
#include "engine/math/matrix4.h"
#include "engine/render/renderer.h"
#include "screens/map/map_rules.h"
#include "screens/map/mode_stage.h"
#include "world/level/level.h"
#include "world/tables/profile_progress.h"

namespace {

constexpr float kScrollSpeed = 0.5f; // units per ms
constexpr float kViewDepth = 150.0f;
constexpr float kNearZ = 1.0f;
constexpr float kFarZ = 300.0f;

// The dialog on top of the list when it has an answer.
GUIDialog* AnsweredDialog(GUIControlList& list)
{
    auto* dialog = static_cast<GUIDialog*>(list.FindTopDialog());
    return dialog && dialog->GetPendingResult() != 0 ? dialog : nullptr;
}

} // namespace

void ModeStage::Update()
{
    const float frameTime = g_application->GetFrameTime();
    Mode::Update();
    // Direction 1 over a 16 ms frame scrolls by 16 * 1 * 0.5 = 8 units, and -1 by the same the
    // other way.
    if (m_scrollDirection != 0)
        ScrollBy(frameTime * static_cast<float>(m_scrollDirection) * kScrollSpeed);
    m_overlay.Update(frameTime);

    m_camera.AdvanceSceneClock(frameTime);
    m_level.gameTime += static_cast<int>(frameTime);
    m_level.MoveObjects(frameTime);
    m_level.Update(frameTime);

    m_time += frameTime;
    if (m_revealed && m_time >= kRevealMs) {
        if (const ProfileProgress* progress = CurrentProgress())
            ShowWonderStage(*m_revealed, CountGoldMedals(*progress, m_revealed->links[0]));
        m_revealed = nullptr;
    }

    if (GUIDialog* box = AnsweredDialog(m_controls)) {
        Click();
        m_controls.Remove(box);
        m_controls.ResetAll();
    }
    if (GUIDialog* box = AnsweredDialog(m_overlay)) {
        Click();
        // Unlike the boxes above, an overlay box is hidden and kept, so its answer goes back to 0,
        // which AnsweredDialog reads as none.
        box->SetPendingResult(0);
        box->Hide();
    }
    ShowControlHelp();
}

void ModeStage::Draw()
{
    if (g_renderer) {
        m_camera.SetView(m_scroll, g_renderer->GetHalfWidth(), g_renderer->GetHalfHeight(true));
        const float* offset = g_renderer->GetPixelOffset();
        Matrix4 view = Matrix4::Identity();
        view.Translate(m_scroll.x + offset[0], m_scroll.y + offset[1], kViewDepth);
        g_renderer->SetViewTransform(view);
        Matrix4 projection;
        projection.SetOrthographic(g_renderer->GetWidth(), g_renderer->GetHeight(), kNearZ, kFarZ);
        g_renderer->SetProjectionTransform(projection);
        g_renderer->SetWorldTransform(Matrix4::Identity());
        m_level.Draw(g_application->GetFrameTime());
        // The GUI must not be drawn through the scrolled view, so the defaults come back before
        // it.
        g_renderer->SetDefaultTransforms();
    }
    Mode::Draw();
    m_overlay.Draw();
}
