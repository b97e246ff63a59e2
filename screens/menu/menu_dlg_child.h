#pragma once

#include "engine/gui/gui_dialog.h"

// The dialog's child of that id when it is of class T; null otherwise, so a
// layout that lacks a control or gives its id to another class is harmless.
template <typename T>
T* FindDialogChild(GUIDialog& dialog, int id)
{
    return dynamic_cast<T*>(dialog.GetChildren().FindById(id));
}
