/*
 * Provides the behaviour shared by GUI controls: moving and sizing the rect, and running a queue
 * of changers that animate the control. AddChanger appends to the queue and Update steps it from
 * the front, a blocking changer holding back those behind it. The event, focus, hover and text
 * hooks do nothing here.
 */
#include "engine/gui/gui_control.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/gui_changer.h"
#include "engine/gui/gui_rect.h"
#include "engine/render/sprite.h"

GUIControl::GUIControl(int id, int kind) : m_id(id), m_kind(kind) {}

GUIControl::~GUIControl() = default;

void GUIControl::Update(float frameTime)
{
    // Taken before the steps, so the flag stays true for the frame in which the last changer
    // finishes and drops on the next Update.
    m_hasChangers = !m_changers.empty();
    const float seconds = frameTime / 1000.0f;
    size_t i = 0;
    while (i < m_changers.size()) {
        GUIChanger& changer = *m_changers[i];
        // Read before Step, because the erase destroys a finished changer. With a non-blocking, a
        // blocking and a third changer queued, the first two step and the third waits until the
        // frame after the second finishes.
        const bool blocking = changer.IsBlocking();
        if (changer.Step(seconds, *this)) {
            m_changers.erase(m_changers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
        if (blocking)
            break;
    }
}

void GUIControl::Reset() {}

void GUIControl::SetFocus(bool) {}

void GUIControl::Move(Vec2 offset)
{
    m_rect.x1 += offset.x;
    m_rect.x2 += offset.x;
    m_rect.y1 += offset.y;
    m_rect.y2 += offset.y;
}

void GUIControl::SnapToPixels()
{
    // Truncation is towards zero: an x1 of -10.7 moves by +0.7 to -10, and the size stays the
    // same.
    Move({-(m_rect.x1 - std::trunc(m_rect.x1)), -(m_rect.y1 - std::trunc(m_rect.y1))});
}

bool GUIControl::OnEvent(int, int, Vec2)
{
    return false;
}

void GUIControl::SetHover(bool) {}

void GUIControl::SetRect(const Rect& rect)
{
    m_rect = rect;
}

void GUIControl::SetRectXYWH(float x, float y, float w, float h)
{
    SetRect({x, y, x + w, y + h});
}

void GUIControl::SetSprite(Sprite* sprite)
{
    m_sprite = sprite;
    if (sprite)
        m_uvRect = {sprite->m_u1, sprite->m_v1, sprite->m_u2, sprite->m_v2};
}

void GUIControl::SetText(const std::u16string&) {}

void GUIControl::SetOverlayAlpha(uint8_t) {}

void GUIControl::FitToSprite()
{
    if (!m_sprite)
        return;
    m_rect.x2 = m_rect.x1 + m_sprite->m_width;
    m_rect.y2 = m_rect.y1 - m_sprite->m_height;
}

Vec2 GUIControl::GetCentre() const
{
    return RectCentre(m_rect);
}

void GUIControl::AddChanger(std::unique_ptr<GUIChanger> changer)
{
    if (!changer)
        return;
    // Checked before the push, or a blocking changer would count itself and miss its first step.
    const bool queued = std::any_of(m_changers.begin(), m_changers.end(),
                                    [](const auto& c) { return c->IsBlocking(); });
    GUIChanger& added = *changer;
    m_changers.push_back(std::move(changer));
    if (!queued)
        added.Step(0.0f, *this);
}

void GUIControl::ClearChangers()
{
    m_changers.clear();
}
