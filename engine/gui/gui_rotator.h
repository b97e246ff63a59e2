#pragma once

#include "engine/gui/gui_control.h"
#include "engine/math/matrix4.h"

class XmlDocument;

// Sets the renderer's world matrix for the controls drawn after it in its
// list: a turn about the rect's first corner after an offset by the rect's
// size, optionally followed by the transform of a parent rotator of the
// same list. The angle can advance by itself. Draws nothing itself.
class GUIRotator : public GUIControl
{
public:
    // Parent chains longer than this are cut off.
    static constexpr int kMaxParentChain = 16;

    // Layout element "rotator": "parent" (a rotator id, 0 none), the
    // placement, "angle" (degrees) and "angle_change" (degrees per second
    // times 2 pi).
    GUIRotator(const XmlDocument& doc, const GUIControl* parent);

    // Points go through this rotator's own transform, then through each
    // parent's in turn. The chain stops at a parent that is missing, not a
    // rotator or already visited, and after kMaxParentChain parents.
    Matrix4 GetTransform() const;

    void Update(float frameTime) override;
    void Draw() override;

    float GetAngle() const { return m_angle; }
    float GetAngleRate() const { return m_angleRate; }
    int GetParentId() const { return m_parent; }

private:
    Matrix4 GetOwnTransform() const;
    const GUIRotator* FindParent() const;

    float m_angle = 0.0f;
    // Degrees per second.
    float m_angleRate = 0.0f;
    int m_parent = 0;
};
