#pragma once

#include "engine/gui/gui_changer.h"

// Scrolls the UV rect by speed * (tcx, tcy) per step (not per second) and
// turns on UV wrapping; u and v are kept within -1..1 by whole steps.
// Endless.
class TCInfChanger : public GUIChanger
{
public:
    TCInfChanger(float speed, float tcx, float tcy) : GUIChanger(0, speed), m_tcx(tcx), m_tcy(tcy)
    {}
    bool Step(float seconds, GUIControl& control) override;

private:
    float m_tcx;
    float m_tcy;
};
