#pragma once

#include "engine/gui/gui_dialog.h"

// The result dialog of a lost level ("loose_dlg"): 100 plays it again, 102
// goes to the map.
class LooseDlg final : public GUIDialog
{
public:
    LooseDlg();
};
