/*
 * Finds the size a message needs, then builds a dialog of that size centred on the origin and
 * gives it the text. MeasureMessageDialog comes first and loads the dialog file itself, for the
 * limits and margins; the constructor takes the resulting width and height as they are. It looks
 * the text control up once, and SetMessageText uses that pointer from then on.
 */
#include "engine/gui/gui_message_dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/data/value_table.h"
#include "engine/data/xml_document.h"
#include "engine/fonts/font_manager.h"

namespace {

constexpr int kTextControlId = 10;
constexpr float kMaxWidth = 960.0f;
constexpr float kDefaultTextSize = 20.0f;
constexpr int kMessageFont = 1;

float RoundUpToMultiple(float value, float step)
{
    if (!(step > 0.0f))
        return value;
    // A value of 410 with a step of 12 gives 35 steps, 420; an exact multiple stays as it is.
    return std::ceil(value / step) * step;
}

} // namespace

MessageDialogSize MeasureMessageDialog(const char* fileName, const std::u16string& text,
                                       float textHeightFactor)
{
    XmlDocument doc;
    if (doc.Load(fileName))
        doc.SetCurrent(doc.FirstChild(nullptr, "dialog"));
    const float minWidth = doc.GetFloat("mw", 408.0f);
    const float minHeight = doc.GetFloat("mh", 204.0f);
    const float addedWidth = doc.GetFloat("bw", 100.0f);
    const float addedHeight = doc.GetFloat("bh", 174.0f);
    const float widthStep = doc.GetFloat("aw", 12.0f);
    const float heightStep = doc.GetFloat("ah", 12.0f);

    const float size = g_valueTable ? g_valueTable->GetFloat("fs_msgbox_text", kDefaultTextSize)
                                    : kDefaultTextSize;
    float textWidth = 0.0f;
    float textHeight = 0.0f;
    // Without a font manager the text counts as 0 by 0, which with the default attributes gives
    // the minimum of 408 by 204.
    if (g_fontManager) {
        g_fontManager->SelectFont(kMessageFont);
        textWidth = g_fontManager->MeasureWidth(text.c_str(), size, true);
        textHeight = g_fontManager->MeasureHeight(text.c_str(), size);
    }
    MessageDialogSize result;
    // The cap comes before the rounding, so a step that does not divide 960 can exceed it: 100
    // gives 1000, while 12 stays at 960.
    result.width = std::min(std::max(textWidth + addedWidth, minWidth), kMaxWidth);
    result.width = RoundUpToMultiple(result.width, widthStep);
    // A text height of 48 with a factor of 1.5 and the default margin gives 246, rounded up to
    // 252.
    result.height = std::max(textHeight * textHeightFactor + addedHeight, minHeight);
    result.height = RoundUpToMultiple(result.height, heightStep);
    return result;
}

GUIMessageDialog::GUIMessageDialog(float width, float height, const std::u16string& text,
                                   const char* fileName)
    : GUIDialog(0, {-width / 2.0f, -height / 2.0f, width / 2.0f, height / 2.0f}, fileName)
{
    m_textControl = GetChildren().FindById(kTextControlId);
    // The text starts 44 inside the left edge and ends 40 before the right one: a width of 408
    // gives x -160 and a text width of 324.
    if (m_textControl)
        m_textControl->SetRectXYWH(44.0f - width / 2.0f, 4.0f, width - 84.0f, 24.0f);
    SetMessageText(text);
    m_rect = ScreenRect();
}

void GUIMessageDialog::SetMessageText(const std::u16string& text)
{
    if (m_textControl)
        m_textControl->SetText(text);
}
