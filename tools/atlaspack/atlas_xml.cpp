/*
 * Converts atlas descriptions between XML text and AtlasText. Reading checks names and rectangles
 * as it goes and gives up at the first bad one. Writing puts names between the quotes without
 * escaping, which works because IsAtlasName's characters have no special meaning in XML.
 */
#include "tools/atlaspack/atlas_xml.h"

#include <cctype>
#include <cmath>

#include <rapidxml/rapidxml.hpp>

#include "engine/render/atlas_file.h"

namespace {

// The view points into the parsed text and must be copied before that goes. A missing attribute
// reads as empty, which fails as a name and means false for "half".
std::string_view Attribute(const rapidxml::xml_node<>* node, const char* name)
{
    const rapidxml::xml_attribute<>* attribute = node->first_attribute(name);
    return attribute ? std::string_view(attribute->value(), attribute->value_size())
                     : std::string_view();
}

// "x,y,width,height" in whole texels, not negative.
bool ParseRect(std::string_view text, AtlasEntry& entry)
{
    float rect[4];
    if (!ParseAtlasRect(text, rect))
        return false;
    int* fields[4] = {&entry.x, &entry.y, &entry.width, &entry.height};
    for (int i = 0; i < 4; ++i) {
        // Tested before the cast, so the value is known to fit an int. 12.5 fails against its
        // floor, and so does a NaN, which equals nothing.
        if (rect[i] < 0.0f || rect[i] > 65536.0f || rect[i] != std::floor(rect[i]))
            return false;
        *fields[i] = static_cast<int>(rect[i]);
    }
    return true;
}

} // namespace

bool IsAtlasName(std::string_view name)
{
    // The loop below would let an empty name through.
    if (name.empty())
        return false;
    // isalnum is undefined for negative values, which a plain char can hold for bytes above 127.
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    return true;
}

bool ParseAtlasText(std::string_view text, AtlasText& atlas)
{
    // rapidxml parses in place: it writes into the text, needs its closing zero, and its nodes
    // point into it. The copy therefore has to outlive the document.
    std::string buffer(text);
    rapidxml::xml_document<> document;
    try {
        document.parse<0>(buffer.data());
    } catch (const rapidxml::parse_error&) {
        return false;
    }
    const rapidxml::xml_node<>* root = document.first_node("Atlas");
    if (!root)
        return false;
    // From here on a failure leaves the atlas partly filled, so callers may use it only after
    // true.
    atlas = {};
    atlas.texture = Attribute(root, "name");
    atlas.half = Attribute(root, "half") == "1";
    for (const rapidxml::xml_node<>* tex = root->first_node("Tex"); tex;
         tex = tex->next_sibling("Tex")) {
        AtlasEntry entry;
        entry.name = Attribute(tex, "name");
        if (!IsAtlasName(entry.name) || !ParseRect(Attribute(tex, "rect"), entry))
            return false;
        atlas.entries.push_back(std::move(entry));
    }
    return IsAtlasName(atlas.texture);
}

std::string WriteAtlasText(const AtlasText& atlas, std::string_view comment)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- ";
    // The comment goes in as it stands and so must not hold "--", which XML forbids inside
    // comments.
    text += comment;
    text +=
        " -->\n<Atlas name=\"" + atlas.texture + "\" half=\"" + (atlas.half ? "1" : "0") + "\">\n";
    for (const AtlasEntry& e : atlas.entries)
        text += "  <Tex name=\"" + e.name + "\" rect=\"" + std::to_string(e.x) + "," +
                std::to_string(e.y) + "," + std::to_string(e.width) + "," +
                std::to_string(e.height) + "\"/>\n";
    text += "</Atlas>\n";
    return text;
}
