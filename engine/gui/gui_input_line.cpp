/*
 * Edits one line of text and draws it centred over the frame of GUITilePic. Typed characters
 * arrive in OnEvent, which asks CanType whether the field's own font can show them before it
 * appends them. Update runs only the caret's timer, and Draw joins text and caret in a second
 * string, so the caret never gets into the stored text. The length limit applies to typing;
 * SetText stores its argument whole.
 */
#include "engine/gui/gui_input_line.h"

#include <cmath>

#include "engine/data/xml_document.h"
#include "engine/fonts/font.h"
#include "engine/fonts/font_manager.h"
#include "engine/gui/gui_layout_values.h"
#include "engine/gui/gui_text.h"
#include "engine/platform/input_event.h"

namespace {

constexpr float kCaretPeriod = 500.0f;
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kDeleteWord = 127;
constexpr int kSpace = 32;

bool IsSurrogate(int code)
{
    return code >= 0xD800 && code <= 0xDFFF;
}

} // namespace

GUIInputLine::GUIInputLine(const XmlDocument& doc, const GUIControl* parent)
    : GUITilePic(doc, parent)
{
    m_kind = kControlInputLine;
    m_passThrough = false;
    m_visible = true;
    m_enabled = true;
    m_acceptsKeys = true;
    m_font = doc.GetInt("font", 1);
    m_fontSize = ReadFontSize(doc);
    m_textColour = ReadLayoutColour(doc, "font_col", 0xFFFFFFFFu);
    m_maxLength = doc.GetInt("max", 20);
}

void GUIInputLine::Update(float frameTime)
{
    m_caretTimer -= frameTime;
    // The timer starts at 0, so the first update with time passing shows the caret. A long frame
    // still toggles it only once, since the timer restarts at the full period.
    if (m_caretTimer < 0.0f) {
        m_caretTimer = kCaretPeriod;
        m_caretShown = !m_caretShown;
    }
}

bool GUIInputLine::CanType(char16_t character) const
{
    if (!g_fontManager)
        return false;
    // The selected font is state of the shared font manager, so it is set before each use, here
    // and in Draw.
    g_fontManager->SelectFont(m_font);
    const Font* font = g_fontManager->GetCurrentFont();
    // The font draws a missing glyph as another one, so ask for the glyph
    // itself as well as for its width.
    return font && font->GetDescription().Find(character) &&
           g_fontManager->MeasureStringWidth(std::u16string(1, character), m_fontSize, false) >
               0.0f;
}

bool GUIInputLine::OnEvent(int type, int parameter, Vec2)
{
    if (type != kEventCharacter)
        return false;
    if (parameter == kEnter)
        return true;
    // Tested before the control codes below, which would otherwise swallow Backspace. Deleting
    // from an empty text does nothing.
    if (parameter == kBackspace || parameter == kDeleteWord) {
        if (!m_text.empty())
            m_text.pop_back();
        return false;
    }
    // Control codes are also the inline icon codes; lone surrogates would
    // make the text invalid UTF-16.
    if (parameter < kSpace || parameter > 0xFFFF || IsSurrogate(parameter))
        return false;
    // With a limit of 20 the 21st code unit is refused, and a limit of 0 or less blocks typing. A
    // space cannot be typed as the first character.
    if (static_cast<int>(m_text.size()) >= m_maxLength || (m_text.empty() && parameter == kSpace))
        return false;
    const char16_t character = static_cast<char16_t>(parameter);
    if (CanType(character))
        m_text.push_back(character);
    return false;
}

void GUIInputLine::Draw()
{
    GUITilePic::Draw();
    if (!g_fontManager)
        return;
    g_fontManager->SelectFont(m_font);
    g_fontManager->BeginText();
    // Measured without the caret, so the text does not shift when it blinks. In a field 300 wide,
    // a text of 100 starts 100 from the left edge.
    const float width = g_fontManager->MeasureWidth(m_text.c_str(), m_fontSize, false);
    const float x = m_rect.x1 + (std::fabs(m_rect.x1 - m_rect.x2) - width) / 2.0f;
    m_drawn = m_text;
    if (m_caretShown)
        m_drawn.push_back(u'_');
    // The text keeps its own colour when the line fades.
    g_fontManager->DrawText(x, (m_rect.y1 + m_rect.y2) / 2.0f, m_fontSize, m_drawn.c_str(),
                            m_textColour);
    g_fontManager->EndText();
}
