/*
 * Creates a particle effect by name and ties it to a control's rect. The constructor turns the
 * layout anchor into that rect, and Update hands its centre to the effect each time, so whatever
 * moves the rect carries the effect along. Without an effect the control still updates but draws
 * nothing.
 */
#include "engine/gui/gui_particles.h"

#include "engine/data/xml_document.h"
#include "engine/effects/effect_manager.h"
#include "engine/effects/particle_effect.h"
#include "engine/gui/gui_layout.h"

namespace {

// Inside a parent the anchor is measured from its edges only; without a
// letter it stays as written.
void AnchorAtParentEdges(LayoutPlacement& p, const Rect& parent)
{
    // In a parent from 100 to 300, an x of 10 becomes 110 for l and 290 for r, but stays 10
    // without either.
    if (HasLetter(p.bind, kBindLeft))
        p.x += parent.x1;
    else if (HasLetter(p.bind, kBindRight))
        p.x = parent.x2 - p.x;
    if (HasLetter(p.bind, kBindTop))
        p.y = parent.y2 - p.y;
    else if (HasLetter(p.bind, kBindBottom))
        p.y += parent.y1;
}

} // namespace

GUIParticles::GUIParticles(const XmlDocument& doc, const GUIControl* parent)
    : GUIControl(doc.GetInt("id", 0), kControlParticles)
{
    m_tag = doc.GetInt("tag", 0);
    m_passThrough = true;
    m_enabled = false;
    m_effectName = doc.GetString("particles");
    if (!m_effectName.empty() && g_effectManager)
        m_effect = g_effectManager->CreateEffect(m_effectName);
    LayoutPlacement placement;
    // ReadLayoutPlacement would add the parent's centre when no letter is given, so the parent
    // case reads its values here.
    if (parent) {
        placement.bind = doc.GetString("bind");
        placement.x = doc.GetFloat("x", 0.0f);
        placement.y = doc.GetFloat("y", 0.0f);
        AnchorAtParentEdges(placement, parent->GetRect());
    } else {
        placement = ReadLayoutPlacement(doc, nullptr);
    }
    m_rect = {placement.x, placement.y, placement.x + 1.0f, placement.y + 1.0f};
}

GUIParticles::~GUIParticles() = default;

void GUIParticles::Update(float frameTime)
{
    // The base update runs first, so a change it makes to the rect reaches the effect in the same
    // frame.
    GUIControl::Update(frameTime);
    if (!m_effect)
        return;
    // The effect takes its position negated.
    m_effect->SetPosition(-(m_rect.x1 + m_rect.x2) / 2.0f, -(m_rect.y1 + m_rect.y2) / 2.0f);
    m_effect->Update(frameTime);
}

void GUIParticles::Draw()
{
    // Only drawing depends on visibility; Update keeps a hidden effect running.
    if (!m_visible || !m_effect)
        return;
    m_effect->Draw();
}
