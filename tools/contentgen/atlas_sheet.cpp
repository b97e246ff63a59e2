/*
 * Paints the sprites of one texture, matching two lists by sprite name: the rectangles read from
 * the atlas file and the cell lines. A line is parsed, matched, checked and drawn before the next
 * is looked at, so a failure can leave the sheet partly painted. A last pass over the rectangles
 * finds sprites that no line mentioned.
 */
#include "tools/contentgen/atlas_sheet.h"

#include <map>
#include <sstream>

#include "engine/data/xml_document.h"
#include "engine/text/utf.h"
#include "tools/imagelib/image_file.h"

namespace {
// A parsed cell line: the function that draws it and its own copy of the style input, with the
// line's colour and label put in.
struct Cell
{
    StyleFunction style = nullptr;
    StyleInput input;
};

bool ReadCell(const std::string& line, const StyleInput& defaults, std::string& sprite, Cell& cell,
              std::string& error)
{
    std::istringstream words(line);
    std::string styleName;
    words >> sprite >> styleName;
    cell.style = FindStyle(styleName);
    if (sprite.empty() || cell.style == nullptr) {
        error = "bad cell \"" + line + "\": expected \"<sprite> <style> [#colour] [label]\"";
        return false;
    }
    // Starts from the defaults, so a line without a colour keeps the default accent. The label is
    // replaced in any case, even by an empty one.
    cell.input = defaults;
    std::string rest;
    // Skips the blanks after the style, then takes the rest whole, so that a label may contain
    // spaces.
    std::getline(words >> std::ws, rest);
    if (!rest.empty() && rest[0] == '#') {
        // "#ff8800 Play now" splits into "#ff8800" and "Play now". Without a space the whole rest
        // is the colour and the label is empty. A label can't start with "#" unless a colour
        // precedes it.
        const std::string colour = rest.substr(0, rest.find(' '));
        if (!ParseColour(colour, cell.input.accent)) {
            error = "bad colour in cell \"" + line + "\"";
            return false;
        }
        rest = rest.size() > colour.size() ? rest.substr(colour.size() + 1) : std::string();
    }
    cell.input.label = Utf8ToWide(rest);
    return true;
}

// The "Tex" rectangles of the atlas file by sprite name.
bool ReadRects(const std::string& atlasPath, std::map<std::string, Box>& rects, std::string& error)
{
    std::vector<uint8_t> bytes;
    XmlDocument document;
    XmlElement* atlas = nullptr;
    // A file that can't be read, XML that doesn't parse and a missing Atlas element all leave the
    // pointer null and share one message.
    if (ReadBytes(atlasPath, bytes) && document.Parse(bytes.data(), bytes.size()))
        atlas = document.FirstChild(nullptr, "Atlas");
    if (atlas == nullptr) {
        error = "cannot read the atlas " + atlasPath;
        return false;
    }
    for (XmlElement* tex = document.FirstChild(atlas, "Tex"); tex != nullptr;
         tex = XmlDocument::NextSibling(tex, "Tex")) {
        // The getters below take no element; they read from the current one, so it has to be set
        // first.
        document.SetCurrent(tex);
        int rect[4] = {0, 0, 0, 0};
        document.GetIntList("rect", rect, 4);
        if (rect[2] <= 0 || rect[3] <= 0) {
            error = atlasPath + ": sprite \"" + document.GetString("name") + "\" has no size";
            return false;
        }
        // emplace keeps the first rectangle if a name occurs twice in the atlas.
        rects.emplace(document.GetString("name"),
                      Box{static_cast<float>(rect[0]), static_cast<float>(rect[1]),
                          static_cast<float>(rect[2]), static_cast<float>(rect[3])});
    }
    return true;
}
} // namespace

bool DrawAtlasSheet(RgbaImage& sheet, const std::string& atlasPath,
                    const std::vector<std::string>& cells, const StyleInput& defaults,
                    std::string& error)
{
    std::map<std::string, Box> rects;
    if (!ReadRects(atlasPath, rects, error))
        return false;
    std::map<std::string, Cell> drawn;
    for (const std::string& line : cells) {
        std::string sprite;
        Cell cell;
        if (!ReadCell(line, defaults, sprite, cell, error))
            return false;
        const auto rect = rects.find(sprite);
        // The insertion is also the test for duplicates: it fails when the sprite already has a
        // cell. An unknown sprite stops before it.
        if (rect == rects.end() || !drawn.emplace(sprite, cell).second) {
            error = "cell \"" + sprite + "\" is not in the atlas or given twice";
            return false;
        }
        const Box& box = rect->second;
        if (box.x + box.w > sheet.width || box.y + box.h > sheet.height) {
            error = "sprite \"" + sprite + "\" lies outside the sheet";
            return false;
        }
        cell.style(sheet, box, cell.input);
    }
    // The loop above proved that the cells have sprites; this proves the reverse, making the match
    // one to one.
    for (const auto& [sprite, box] : rects)
        if (drawn.count(sprite) == 0) {
            error = "atlas sprite \"" + sprite + "\" has no cell line";
            return false;
        }
    return true;
}
