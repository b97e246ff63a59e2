/*
 * Runs a value towards 0 or a maximum and shows it as one picture of a 3 x 3 sheet. Start arms the
 * run, and Update feeds the frame time through AddToValue unless paused. Draw turns the value into
 * a picture index and the index into a UV cell, so counting down plays the pictures backwards.
 */
#include "engine/gui/gui_round_progress.h"

#include <algorithm>
#include <cmath>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_layout_values.h"
#include "engine/gui/gui_progress_placement.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

GUIRoundProgress::GUIRoundProgress(const XmlDocument& doc, const GUIControl*)
    : GUIControl(doc.GetInt("id", 0), kControlRoundProgress)
{
    m_tag = doc.GetInt("tag", 0);
    m_passThrough = true;
    m_enabled = false;
    m_colour = ReadLayoutColour(doc, "color", 0xFFFFFFFFu);
    SetSprite(ReadLayoutSprite(doc, "spr"));
    m_shader = ReadLayoutShader(doc);
    // A third of the sprite is one picture: a sheet 96 wide gives a default width of 32.
    m_rect = ReadProgressRect(doc, m_sprite, 1.0f / 3.0f);
}

void GUIRoundProgress::Start(int maximum, int direction)
{
    m_direction = direction;
    m_maximum = static_cast<float>(maximum);
    m_done = false;
    m_value = direction <= 0 ? m_maximum : 0.0f;
}

void GUIRoundProgress::AddToValue(float amount)
{
    // The value is frozen at its end until Start clears m_done.
    if (m_done)
        return;
    if (m_direction <= 0) {
        m_value -= amount;
        if (m_value <= 0.0f) {
            m_value = 0.0f;
            m_done = true;
        }
        return;
    }
    m_value += amount;
    // Only the end being run towards is clamped here. A negative amount can carry the value past
    // its start, which GetPictureIndex absorbs by clamping.
    if (m_value >= m_maximum) {
        m_value = m_maximum;
        m_done = true;
    }
}

void GUIRoundProgress::Update(float frameTime)
{
    GUIControl::Update(frameTime);
    if (!m_paused)
        AddToValue(frameTime);
}

int GUIRoundProgress::GetPictureIndex() const
{
    // Without a positive maximum the first picture stands.
    if (!(m_maximum > 0.0f))
        return 0;
    // Half of the maximum gives 4.5 and so picture 4. The full value gives 9, one past the last
    // picture, and is clamped to 8.
    const float k = std::floor(m_value / m_maximum * 9.0f);
    return static_cast<int>(std::clamp(k, 0.0f, 8.0f));
}

void GUIRoundProgress::Draw()
{
    if (!m_sprite || !g_renderer)
        return;
    g_renderer->BindTexture(m_sprite->m_texture, 0);
    g_renderer->SetShader(m_shader);
    const float du = std::fabs(m_sprite->m_u1 - m_sprite->m_u2);
    const float dv = std::fabs(m_sprite->m_v1 - m_sprite->m_v2);
    const int k = GetPictureIndex();
    // Index 5 is column 2, row 1: the right picture of the middle row.
    const float column = static_cast<float>(k % 3);
    const float row = static_cast<float>(k / 3);
    const Rect uv{m_sprite->m_u1 + column / 3.0f * du, m_sprite->m_v1 + row / 3.0f * dv,
                  m_sprite->m_u1 + (column + 1.0f) / 3.0f * du,
                  m_sprite->m_v1 + (row + 1.0f) / 3.0f * dv};
    g_renderer->DrawQuad(m_rect, uv, m_colour);
}
