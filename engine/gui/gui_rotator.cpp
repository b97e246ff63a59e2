/*
 * Turns a rect and an angle into a world matrix that stays set for later controls until something
 * else replaces it. Update advances the angle, and Draw rebuilds the matrix from the current
 * angles and rects of this rotator and its parents. Parents are looked up by id in the owner list
 * each time, so no pointer to them is kept between frames.
 */
#include "engine/gui/gui_rotator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_layout.h"
#include "engine/render/renderer.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
// "angle_change" holds degrees per second times this.
constexpr float kAngleChangeScale = 6.2831855f;

} // namespace

GUIRotator::GUIRotator(const XmlDocument& doc, const GUIControl* parent)
    : GUIControl(doc.GetInt("id", 0), kControlScissor)
{
    m_tag = doc.GetInt("tag", 0);
    m_passThrough = true;
    m_enabled = false;
    m_parent = doc.GetInt("parent", 0);
    m_rect = LayoutRect(ReadLayoutPlacement(doc, parent));
    m_angle = doc.GetFloat("angle", 0.0f);
    // An "angle_change" of 360 becomes about 57.3 degrees per second.
    m_angleRate = doc.GetFloat("angle_change", 0.0f) / kAngleChangeScale;
}

Matrix4 GUIRotator::GetOwnTransform() const
{
    Matrix4 m = Matrix4::Identity();
    // The calls act on a point in reverse: first the offset by the size, then the turn, then the
    // move to the corner.
    m.Translate(m_rect.x1, m_rect.y1, 0.0f);
    m.Rotate(-m_angle * kRadiansPerDegree, 0.0f, 0.0f, 1.0f);
    m.Translate(std::fabs(m_rect.x1 - m_rect.x2), std::fabs(m_rect.y1 - m_rect.y2), 0.0f);
    return m;
}

const GUIRotator* GUIRotator::FindParent() const
{
    if (m_parent == 0 || !m_owner)
        return nullptr;
    // The kind code is shared with the scissor, so the class decides.
    return dynamic_cast<const GUIRotator*>(m_owner->FindById(m_parent));
}

Matrix4 GUIRotator::GetTransform() const
{
    Matrix4 m = GetOwnTransform();
    // Starting with this rotator in the list catches loops: if A names B as parent and B names A,
    // the walk stops on meeting A again.
    std::array<const GUIRotator*, kMaxParentChain + 1> visited{this};
    size_t visitedCount = 1;
    for (const GUIRotator* parent = FindParent(); parent && visitedCount < visited.size();
         parent = parent->FindParent()) {
        const auto end = visited.begin() + static_cast<std::ptrdiff_t>(visitedCount);
        if (std::find(visited.begin(), end, parent) != end)
            break;
        visited[visitedCount++] = parent;
        parent->GetOwnTransform().Multiply(m, m);
    }
    return m;
}

void GUIRotator::Update(float frameTime)
{
    GUIControl::Update(frameTime);
    if (m_angleRate == 0.0f)
        return;
    // Kept in [0, 360) so that long sessions keep the angle's precision.
    m_angle = std::fmod(m_angle + m_angleRate * frameTime * 0.001f, 360.0f);
    // fmod keeps the sign of its first argument, so a negative rate can leave -10 here, which
    // becomes 350.
    if (m_angle < 0.0f)
        m_angle += 360.0f;
}

void GUIRotator::Draw()
{
    if (g_renderer)
        g_renderer->SetWorldTransform(GetTransform());
}
