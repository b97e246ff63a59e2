#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/gui_tile_pic.h"

// A one-line text field over a nine-part frame: typed characters up to a
// length limit, a caret blinking every 500 ms after the centred text.
// Takes character events (type 0): Enter is reported, Backspace (8) and
// 127 delete the last character. Laid out with a positive height.
class GUIInputLine : public GUITilePic
{
public:
    // Layout element "input": everything of "tilepic", then "font",
    // "font_size", "font_col" and "max".
    GUIInputLine(const XmlDocument& doc, const GUIControl* parent);

    void Draw() override;
    // Only the caret blinks; changers do not run.
    void Update(float frameTime) override;
    bool OnEvent(int type, int parameter, Vec2 cursor) override;

    const std::u16string& GetText() const { return m_text; }
    void SetText(const std::u16string& text) override { m_text = text; }
    bool IsCaretShown() const { return m_caretShown; }
    int GetMaxLength() const { return m_maxLength; }

private:
    // A printable code unit that the line's font has a glyph for.
    bool CanType(char16_t character) const;

    int m_maxLength = 20;
    bool m_caretShown = false;
    float m_caretTimer = 0.0f;
    uint32_t m_textColour = 0xFFFFFFFFu;
    std::u16string m_text;
    // The text with the caret, reused from frame to frame.
    std::u16string m_drawn;
};
