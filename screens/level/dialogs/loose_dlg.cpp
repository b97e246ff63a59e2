/*
 * Loads the "loose_dlg" layout through the base class and adds nothing else.
 */
#include "screens/level/dialogs/loose_dlg.h"

LooseDlg::LooseDlg() : GUIDialog(0, Rect{}, "loose_dlg") {}
