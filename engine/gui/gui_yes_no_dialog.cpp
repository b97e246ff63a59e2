/*
 * Builds a question box in two steps: Create measures the text against the layout named by kFile,
 * then constructs the dialog from that same layout at the measured size.
 */
#include "engine/gui/gui_yes_no_dialog.h"

namespace {

constexpr char kFile[] = "yesno_dlg";

} // namespace

GUIYesNoDialog::GUIYesNoDialog(float width, float height, const std::u16string& text)
    : GUIMessageDialog(width, height, text, kFile)
{}

std::unique_ptr<GUIYesNoDialog> GUIYesNoDialog::Create(const std::u16string& text)
{
    const MessageDialogSize size = MeasureMessageDialog(kFile, text, 1.0f);
    return std::make_unique<GUIYesNoDialog>(size.width, size.height, text);
}
