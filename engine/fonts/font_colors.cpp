/*
 * Keeps a small palette for caret codes and fills it from an XML file. Slots the file does not
 * name keep their colour, so a second Load adds to the first.
 */
#include "engine/fonts/font_colors.h"

#include "engine/data/xml_document.h"

constexpr uint32_t kWhite = 0xFFFFFFFFu;

FontColors::FontColors()
{
    m_colors.fill(kWhite);
}

void FontColors::Load(std::string_view name)
{
    XmlDocument document;
    if (!document.Load(name))
        return;
    XmlElement* root = document.FirstChild(nullptr, "FontColors");
    for (XmlElement* color = root ? document.FirstChild(root, "Color") : nullptr; color;
         color = XmlDocument::NextSibling(color, "Color")) {
        // GetInt reads from the current element, so that is set before the id and the channels are
        // read.
        document.SetCurrent(color);
        const int id = document.GetInt("id", 0);
        if (id < 0 || id >= kFontColorCount)
            continue;
        const auto byte = [&](const char* channel) {
            // The low eight bits are kept: 256 becomes 0 and -1 becomes 255.
            return static_cast<uint32_t>(document.GetInt(channel, 0)) & 0xFFu;
        };
        m_colors[static_cast<size_t>(id)] =
            0xFF000000u | byte("r") << 16 | byte("g") << 8 | byte("b");
    }
}

uint32_t FontColors::Get(int slot) const
{
    return slot >= 0 && slot < kFontColorCount ? m_colors[static_cast<size_t>(slot)] : kWhite;
}
