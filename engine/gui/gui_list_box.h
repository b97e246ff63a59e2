#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gui/gui_tile_pic.h"

// A column of text rows over a nine-part frame; a press on a row selects
// it. Every row is drawn, first on top; a press is not reported as a
// command. Laid out with a positive height.
class GUIListbox : public GUITilePic
{
public:
    // Layout element "listbox": everything of "tilepic", then "sel",
    // "offset", "font", "font_size", "fca" and "fci".
    GUIListbox(const XmlDocument& doc, const GUIControl* parent);

    void Draw() override;
    bool OnEvent(int type, int parameter, Vec2 cursor) override;

    void AddItem(const std::u16string& item) { m_items.push_back(item); }
    void ClearItems() { m_items.clear(); }
    const std::vector<std::u16string>& GetItems() const { return m_items; }
    // -1 or an index past the rows selects nothing.
    int GetSelected() const { return m_selected; }
    void SetSelected(int index) { m_selected = index; }
    bool HasSelection() const
    {
        return m_selected >= 0 && m_selected < static_cast<int>(m_items.size());
    }

private:
    // The selection sprite's height, else twice the font size.
    float RowHeight() const;
    float Top() const { return m_rect.y2 - static_cast<float>(m_offset); }

    Sprite* m_selectionSprite = nullptr;
    uint32_t m_textColour = 0xFF282828u;
    uint32_t m_selectedTextColour = 0xFF5F5F5Fu;
    int m_selected = 0;
    int m_offset = 0;
    std::vector<std::u16string> m_items;
};
