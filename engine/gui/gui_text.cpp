/*
 * Keeps a text together with the lines it was broken into, and draws those lines inside the
 * control's rect. SetText does the breaking and stores the result; Draw, GetTextWidth and
 * GetTextHeight only read the stored lines and never wrap again. The layout constructor therefore
 * has to settle font, size, wrap and rect before it calls SetText. The font selected in
 * g_fontManager is shared state, so SetText, GetTextWidth and Draw each select m_font before
 * anything is measured.
 */
#include "engine/gui/gui_text.h"

#include <algorithm>
#include <cmath>

#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/data/xml_document.h"
#include "engine/fonts/font_manager.h"
#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_layout_values.h"
#include "engine/platform/file_version.h"
#include "engine/platform/user_name.h"
#include "engine/render/renderer.h"
#include "engine/text/format.h"
#include "engine/text/utf.h"

namespace {

constexpr uint32_t kDefaultTextColour = 0xFF323232u;
constexpr float kDefaultFontSize = 32.0f;

// A value-table number as an integer, 0 when it does not fit one.
int WholePart(float value)
{
    // Casting a float outside the int range is undefined, so such values stop here. The negated
    // comparison also catches NaN, for which a plain >= test would be false.
    if (!(std::fabs(value) < 2147483520.0f))
        return 0;
    return static_cast<int>(value);
}

// The text a layout "flags" letter gives, applied over the current text.
std::u16string FlaggedText(const XmlDocument& doc, const std::u16string& text)
{
    const std::string flags = doc.GetString("flags");
    std::u16string out;
    if (HasLetter(flags, kLayoutVersionText)) {
        const std::string& version = GetFileVersionString();
        if (!version.empty())
            out = text + u" " + NarrowToWide(version);
    } else if (HasLetter(flags, kLayoutUserName)) {
        // Filled with zeros, so the buffer reads as an empty string if the call writes nothing.
        char16_t name[kUserNameBufferSize] = {};
        GetWindowsUserName(name);
        out = name;
    } else if (HasLetter(flags, kLayoutValueText)) {
        // Here "text" is the name of a table entry, not a string key. The number loses its
        // fraction towards zero: 7.9 shows as "7" and -7.9 as "-7".
        const float value =
            g_valueTable ? g_valueTable->GetFloat(doc.GetString("text"), 0.0f) : 0.0f;
        FormatWideString(out, u"%d", WholePart(value));
    }
    return out;
}

} // namespace

float ReadFontSize(const XmlDocument& doc)
{
    // Zero doubles as the sign that there is no usable number, so a literal size of 0 also goes to
    // the lookup by name.
    const float size = doc.GetFloat("font_size", 0.0f);
    if (size != 0.0f)
        return size;
    return g_valueTable ? g_valueTable->GetFloat(doc.GetString("font_size"), kDefaultFontSize)
                        : kDefaultFontSize;
}

// Leaves m_lines empty, so nothing is drawn until SetText is called.
GUIText::GUIText(int id, float x, float y, float w, float h, int font, float fontSize)
    : GUIControl(id, kControlText)
{
    m_passThrough = true;
    m_enabled = false;
    m_font = font;
    m_fontSize = fontSize;
    m_colour = kDefaultTextColour;
    m_rect = {x, y, x + w, y + h};
}

// The delegated call only supplies starting values. The font, size, wrap flag and rect read below
// must all be in place before the first SetText, which breaks the text with them at once.
GUIText::GUIText(const XmlDocument& doc, const GUIControl* parent)
    : GUIText(doc.GetInt("id", 0), 0.0f, 0.0f, 0.0f, 0.0f, 0, 20.0f)
{
    m_tag = doc.GetInt("tag", 0);
    m_shader = ReadLayoutShader(doc);
    m_font = doc.GetInt("font", 0);
    m_fontSize = ReadFontSize(doc);
    m_align = doc.GetInt("align", 1);
    m_wrap = doc.GetInt("wrap", 0) != 0;
    m_rect = LayoutRect(ReadLayoutPlacement(doc, parent));
    const std::string key = doc.GetString("text");
    if (!key.empty())
        GUIText::SetText(g_stringTable ? g_stringTable->GetByAsciiKey(key) : std::u16string());
    m_colour = ReadLayoutColour(doc, "color", kDefaultTextColour);
    const std::string flags = doc.GetString("flags");
    // Runs after the string-table text is set, because the version is appended to m_text. The user
    // name and the table value replace that text instead. The second SetText breaks the lines
    // anew.
    if (HasLetter(flags, kLayoutVersionText) || HasLetter(flags, kLayoutUserName) ||
        HasLetter(flags, kLayoutValueText))
        GUIText::SetText(FlaggedText(doc, m_text));
}

void GUIText::SetText(const std::u16string& text)
{
    m_text = text;
    // WrapText measures in whatever font is selected and does not select one itself. Without a
    // font manager all widths count as 0, so only "\" ends a line.
    if (g_fontManager)
        g_fontManager->SelectFont(m_font);
    // The absolute difference gives a usable width for a mirrored rect too. SetWrap only stores
    // its flag, so a change of it shows at the next SetText.
    WrapText(m_text, m_lines, m_fontSize, std::fabs(m_rect.x1 - m_rect.x2), m_wrap);
}

float GUIText::GetTextWidth() const
{
    if (!g_fontManager)
        return 0.0f;
    g_fontManager->SelectFont(m_font);
    float widest = 0.0f;
    for (const std::u16string& line : m_lines)
        widest = std::max(widest, g_fontManager->MeasureWidth(line.c_str(), m_fontSize, false));
    return widest;
}

float GUIText::GetTextHeight() const
{
    // Blank lines count as well. SetText stores one empty line even for an empty text, so the
    // height is then one font size, while before any SetText it is 0.
    return static_cast<float>(m_lines.size()) * m_fontSize;
}

void GUIText::Draw()
{
    // Leaves before any renderer or font state is touched, and before BeginText, so that call is
    // always matched by EndText below.
    if (!m_visible || AlphaOf(m_colour) == 0 || m_lines.empty() || !g_fontManager || !g_renderer)
        return;
    g_renderer->SetShader(m_shader);
    g_fontManager->SelectFont(m_font);
    g_fontManager->BeginText();
    const float n = static_cast<float>(m_lines.size());
    const float fs = m_fontSize;
    // Raises the first line so that the block sits about the middle of the rect. With size 20, two
    // lines give 4 + 7 = 11 and land at +11 and -9 from the middle; three give 6 + 14 = 20 and
    // land at +20, 0 and -20.
    const float offset = m_lines.size() == 1 ? 0.0f : fs * n * 0.1f + fs * (n - 1.0f) * 0.35f;
    float y = m_rect.y1 + (m_rect.y2 - m_rect.y1) * 0.5f + offset;
    for (const std::u16string& line : m_lines) {
        if (!line.empty()) {
            const float width = g_fontManager->MeasureWidth(line.c_str(), fs, false);
            const bool centred = line.starts_with(u"^c");
            float x = m_rect.x1 + (std::fabs(m_rect.x1 - m_rect.x2) - width) * 0.5f;
            if (!centred && m_align == 0)
                x = m_rect.x1;
            else if (!centred && m_align == 2)
                x = m_rect.x2 - width;
            g_fontManager->DrawText(x, y, fs, line.c_str(), m_colour);
        }
        // Outside the test for an empty line, so a blank line still takes up its height.
        y -= fs;
    }
    g_fontManager->EndText();
}
