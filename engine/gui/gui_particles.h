#pragma once

#include <memory>
#include <string>

#include "engine/gui/gui_control.h"

class ParticleEffect;
class XmlDocument;

// Runs a particle effect at the centre of its 1 x 1 rect. The effect keeps
// running once it has died out; it is never restarted.
class GUIParticles : public GUIControl
{
public:
    // Layout element "particles": "particles" (the effect's name) and the
    // placement; inside a parent, l, r, t and b measure from the parent's
    // edges and without a letter the value stays as written.
    GUIParticles(const XmlDocument& doc, const GUIControl* parent);
    ~GUIParticles() override;

    // Moves the effect onto the rect's centre, then runs it.
    void Update(float frameTime) override;
    void Draw() override;

    // Null when the name is empty or names no loaded effect.
    const ParticleEffect* GetEffect() const { return m_effect.get(); }
    const std::string& GetEffectName() const { return m_effectName; }

private:
    std::unique_ptr<ParticleEffect> m_effect;
    std::string m_effectName;
};
