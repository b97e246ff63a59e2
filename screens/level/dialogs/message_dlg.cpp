/*
 * Fills a level message control by control, looking each one up anew at every call.
 */
#include "screens/level/dialogs/message_dlg.h"

#include "engine/data/string_table.h"
#include "engine/render/sprite_registry.h"

MessageDlg::MessageDlg() : GUIDialog(0, Rect{}, "message_dlg") {}

void MessageDlg::SetMessageText(const std::u16string& text, bool miniGame)
{
    if (GUIControl* heading = GetChildren().FindById(kHeading); heading && g_stringTable)
        heading->SetText(g_stringTable->GetByAsciiKey(miniGame ? "minigame" : "new_feature"));
    if (GUIControl* body = GetChildren().FindById(kText))
        body->SetText(text);
}

void MessageDlg::SetPicture(std::string_view name)
{
    GUIControl* picture = GetChildren().FindById(kPicture);
    if (!picture)
        return;
    Sprite* sprite = g_spriteRegistry ? g_spriteRegistry->Get(name) : nullptr;
    // A null sprite is set as well, so the picture of an earlier message does not stay.
    picture->SetSprite(sprite);
    if (!sprite)
        return;
    // From the layout's place each time, so that pictures of later levels
    // do not drift.
    picture->SetRect(picture->GetInitialRect());
    // The size must be set before the centre is read. A centre at (40, 100) then moves by (-40,
    // -25) to (0, 75).
    picture->FitToSprite();
    const Vec2 centre = picture->GetCentre();
    picture->Move({-centre.x, -0.25f * centre.y});
    picture->SnapToPixels();
}
