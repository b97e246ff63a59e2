#pragma once

#include <string>
#include <vector>

#include "engine/gui/gui_control.h"

class XmlDocument;

// Text in one of the bitmap fonts inside the rect: broken into lines at "\"
// (and by word wrap at the rect's width), the block centred vertically and
// each line aligned left (0), right (2) or centred (other values). A line
// starting with "^c" is centred whatever the alignment. Decorative by
// default: pass-through, visible, not enabled.
class GUIText : public GUIControl
{
public:
    GUIText(int id, float x, float y, float w, float h, int font, float fontSize);
    // Layout element "text": "shader", "font", "font_size" (a number or a
    // value-table name), "align", "wrap", placement (no size default),
    // "text" (a string-table key), "color" and in "flags" the first of
    // v (append the version), u (the user name), l (the value-table entry
    // named by "text", as an integer).
    GUIText(const XmlDocument& doc, const GUIControl* parent);

    // Breaks the text at the rect's present width; a later change of the
    // rect or font size does not break it again.
    void SetText(const std::u16string& text) override;
    void SetAlign(int align) { m_align = align; }
    void SetWrap(bool wrap) { m_wrap = wrap; }
    const std::u16string& GetText() const { return m_text; }
    const std::vector<std::u16string>& GetLines() const { return m_lines; }
    // The widest line.
    float GetTextWidth() const;
    // Lines times the font size.
    float GetTextHeight() const;
    void Draw() override;

    // Lines of the text measured in the selected font: cut at every "\",
    // and with wrap on also at spaces (or, once a character from U+3000 up
    // occurred, anywhere) so that no line is wider than width, unless a
    // single word is.
    static void WrapText(const std::u16string& text, std::vector<std::u16string>& lines,
                         float fontSize, float width, bool wrap);

protected:
    int m_align = 1;
    bool m_wrap = false;
    std::u16string m_text;
    std::vector<std::u16string> m_lines;
};

// "font_size": a non-zero number as it stands, otherwise the value-table
// entry of that name, 32 without one.
float ReadFontSize(const XmlDocument& doc);
