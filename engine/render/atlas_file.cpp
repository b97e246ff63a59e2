/*
 * Reads an atlas XML file into a list of sprites that share one texture name. ReadAtlasFile walks
 * the Tex children of the root and relies on ParseAtlasRect to accept or refuse each rectangle
 * before a sprite is added.
 */
#include "engine/render/atlas_file.h"

#include <charconv>
#include <cmath>

#include "engine/data/xml_document.h"

static std::string_view TrimBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// On failure, rect may already hold the values that came before the bad one.
bool ParseAtlasRect(std::string_view text, float (&rect)[4])
{
    for (int i = 0; i < 4; ++i) {
        const size_t comma = text.find(',');
        // A comma must follow each of the first three numbers and none the fourth: "1,2,3" fails
        // at i = 2, "1,2,3,4,5" at i = 3.
        if ((comma == std::string_view::npos) != (i == 3))
            return false;
        const std::string_view item = TrimBlanks(text.substr(0, comma));
        const char* end = item.data() + item.size();
        const auto [stop, error] = std::from_chars(item.data(), end, rect[i]);
        // Checking stop against end refuses trailing text such as "12px"; isfinite refuses "inf"
        // and "nan", which from_chars accepts.
        if (item.empty() || error != std::errc() || stop != end || !std::isfinite(rect[i]))
            return false;
        if (comma != std::string_view::npos)
            text.remove_prefix(comma + 1);
    }
    return true;
}

std::vector<Sprite> ReadAtlasFile(std::string_view name)
{
    std::vector<Sprite> sprites;
    XmlDocument document;
    if (!document.Load(name))
        return sprites;
    XmlElement* atlas = document.FirstChild(nullptr, "Atlas");
    if (!atlas)
        return sprites;
    document.SetCurrent(atlas);
    const std::string textureName = document.GetString("name");
    // With half set, a rect 64 texels wide gives a sprite 128 wide, while the rect stored in m_u1
    // to m_v2 stays in texels.
    const float scale = document.GetInt("half", 0) != 0 ? 2.0f : 1.0f;

    for (XmlElement* tex = document.FirstChild(atlas, "Tex"); tex;
         tex = XmlDocument::NextSibling(tex, "Tex")) {
        // The Get calls read from the current element, so this must precede them.
        document.SetCurrent(tex);
        float rect[4];
        if (!ParseAtlasRect(document.GetString("rect"), rect))
            continue;
        Sprite& sprite = sprites.emplace_back();
        sprite.m_name = document.GetString("name");
        sprite.m_textureName = textureName;
        sprite.m_u1 = rect[0];
        sprite.m_v1 = rect[1];
        sprite.m_u2 = rect[2];
        sprite.m_v2 = rect[3];
        sprite.m_width = rect[2] * scale;
        sprite.m_height = rect[3] * scale;
    }
    return sprites;
}
