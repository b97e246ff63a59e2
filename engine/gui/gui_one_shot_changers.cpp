/*
 * Each Step returns false without acting when inactive or given zero seconds, and true once it has
 * changed the control.
 */
#include "engine/gui/gui_one_shot_changers.h"

#include "engine/gui/gui_control.h"

bool TextChanger::Step(float seconds, GUIControl& control)
{
    if (!m_active || seconds == 0.0f)
        return false;
    control.SetText(m_text);
    return true;
}

bool VisibleChanger::Step(float seconds, GUIControl& control)
{
    if (!m_active || seconds == 0.0f)
        return false;
    control.SetVisible(!control.IsVisible());
    return true;
}
