#pragma once

#include <string>

#include "engine/gui/gui_dialog.h"

// The hint of a mini-game phase: the picture of the target the hero is to
// fetch next (control 1 of "mg_hint"). A tab dialog without a shade: the
// level goes on and takes the clicks beside it.
class MiniGameHint : public GUIDialog
{
public:
    static constexpr int kPicture = 1;

    MiniGameHint();

    // Control 1 takes the sprite of that name; none when there is no such
    // sprite.
    void SetPicture(const std::string& name);
    GUIControl* GetPicture() const { return m_picture; }

private:
    GUIControl* m_picture = nullptr;
};
