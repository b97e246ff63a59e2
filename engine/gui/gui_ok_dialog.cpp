#include "engine/gui/gui_ok_dialog.h"

namespace {

constexpr char kFile[] = "ok_dlg";
// The ok box leaves half a text height more room.
constexpr float kTextHeightFactor = 1.5f;

} // namespace

GUIOkDialog::GUIOkDialog(float width, float height, const std::u16string& text)
    : GUIMessageDialog(width, height, text, kFile)
{}

std::unique_ptr<GUIOkDialog> GUIOkDialog::Create(const std::u16string& text)
{
    const MessageDialogSize size = MeasureMessageDialog(kFile, text, kTextHeightFactor);
    return std::make_unique<GUIOkDialog>(size.width, size.height, text);
}
