/*
 * Default step: it leaves the control untouched and finishes at once.
 */
#include "engine/gui/gui_changer.h"

bool GUIChanger::Step(float, GUIControl&)
{
    return true;
}
