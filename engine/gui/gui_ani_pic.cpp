/*
 * Plays a sprite sheet by turning elapsed time into a frame number and the frame number into one
 * grid cell. The constructor reads the grid and timing, Update moves m_frame by a signed timer,
 * and Draw cuts the cell out of the sprite's UV rect. Turning goes through the renderer's world
 * transform, whereas scaling changes the quad.
 */
#include "engine/gui/gui_ani_pic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_rect.h"
#include "engine/gui/gui_turn.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

GUIAniPic::GUIAniPic(const XmlDocument& doc, const GUIControl* parent) : GUIPic(doc, parent)
{
    m_framesAcross = std::max(doc.GetInt("frames_x", 1), 1);
    m_framesDown = std::max(doc.GetInt("frames_y", 1), 1);
    m_frameTime = std::max(doc.GetInt("frame_time", 1), 1);
    // Multiplied in 64 bits and capped, since two large grid counts could overflow an int.
    const int64_t cells = static_cast<int64_t>(m_framesAcross) * m_framesDown;
    m_frameCount = doc.GetInt("frame_last", static_cast<int>(std::min<int64_t>(cells, INT32_MAX)));
    m_speed = doc.GetFloat("speed", 1.0f);
    LayoutPlacement placement = ReadLayoutPlacement(doc, parent);
    if (HasTexturedSprite())
        PlaceFromXml(doc, placement, m_sprite->m_width / static_cast<float>(m_framesAcross),
                     -m_sprite->m_height / static_cast<float>(m_framesDown));
    else
        PlaceFromXml(doc, placement, 0.0f, 0.0f);
}

void GUIAniPic::Update(float frameTime)
{
    GUIControl::Update(frameTime);
    // A count below 1 plays as one frame.
    const int count = std::max(m_frameCount, 1);
    const float step = static_cast<float>(m_frameTime);
    // With frame_time 100 and speed 2, two updates of 30 bring the timer to 120: the frame
    // advances and 20 carries over.
    m_frameTimer += frameTime * m_speed;
    if (m_speed >= 0.0f) {
        if (m_frameTimer > step) {
            if (++m_frame >= count)
                m_frame = 0;
            m_frameTimer -= step;
        }
    } else if (m_frameTimer < -step) {
        if (--m_frame < 0)
            m_frame = count - 1;
        m_frameTimer += step;
    }
}

void GUIAniPic::Reset()
{
    m_frame = 0;
    m_frameTimer = 0.0f;
}

void GUIAniPic::Draw()
{
    if (!HasTexturedSprite() || AlphaOf(m_colour) == 0 || !g_renderer)
        return;
    g_renderer->BindTexture(m_sprite->m_texture, 0);
    g_renderer->SetShader(m_shader);

    const float cellW = std::fabs(m_uvRect.x1 - m_uvRect.x2) / static_cast<float>(m_framesAcross);
    const float cellH = std::fabs(m_uvRect.y1 - m_uvRect.y2) / static_cast<float>(m_framesDown);
    // Frames fill a column before the next one starts: with 4 across and 2 down, frame 5 is column
    // 2, row 1.
    const int column = m_frame / m_framesDown;
    const int row = m_frame % m_framesDown;
    const float u = m_uvRect.x1 + static_cast<float>(column) * cellW;
    const float v = m_uvRect.y1 + static_cast<float>(row) * cellH;
    const Rect cell{u, v, u + cellW, v + cellH};

    const float angle = NormaliseAngle(m_angle);
    const Vec2 centre = GetCentre();
    if (angle != 0.0f) {
        const Vec2 pivot = m_rotationPivot;
        if (pivot.x == 0.0f && pivot.y == 0.0f) {
            g_renderer->SetWorldTransform(TurnMatrix(centre, angle, centre));
        } else {
            // A scale of 1 makes back equal the pivot, and smaller scales move it towards the
            // centre: pivot x 100, centre x 60 and scale 0.5 give 80.
            const float keep = 1.0f - m_scale;
            const Vec2 back{pivot.x - (pivot.x - centre.x) * keep,
                            pivot.y - (pivot.y - centre.y) * keep};
            g_renderer->SetWorldTransform(TurnMatrix(pivot, angle, back));
        }
    }
    Rect quad = m_rect;
    if (m_scale != 1.0f)
        quad = RectFromCentre(centre, (m_rect.x2 - m_rect.x1) * m_scale,
                              (m_rect.y1 - m_rect.y2) * m_scale);
    g_renderer->DrawQuad(quad, cell, m_colour);
    // The transform is renderer state, so it is put back or later draws would turn too.
    if (angle != 0.0f)
        g_renderer->SetWorldTransform(Matrix4::Identity());
}
