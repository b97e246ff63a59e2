/*
 * Reads a font's XML file into glyph metrics and a table from character code to glyph index, which
 * Find uses for direct lookup. The page size is read before the glyphs, because ReadGlyph divides
 * by it. The code table is built last, from the ids of the finished glyphs. A failed read can
 * leave the description and page name partly filled, so they count only when the result is true.
 */
#include "engine/fonts/font_description.h"

#include <algorithm>

#include "engine/data/xml_document.h"
#include "engine/platform/log.h"

const FontGlyph* FontDescription::Find(char16_t code) const
{
    // The table ends at the highest id in the font, so the range is tested before the entry.
    if (code >= codes.size() || codes[code] == kNoGlyph)
        return nullptr;
    return &glyphs[codes[code]];
}

const FontGlyph* FontDescription::FindOrFallback(char16_t code) const
{
    const FontGlyph* glyph = Find(code);
    return glyph ? glyph : Find(u'?');
}

static void ReadGlyph(const XmlDocument& document, const FontDescription& description,
                      FontGlyph& glyph)
{
    const int id = document.GetInt("id", 0);
    // An id must fit a 16-bit character; with any other the glyph keeps its initial values.
    if (id < 0 || id > 0xFFFF)
        return;
    const float w = description.pageWidth;
    const float h = description.pageHeight;
    // Pixels become fractions of the page: x 256 on a page 1024 wide gives 0.25.
    glyph.u = static_cast<float>(document.GetInt("x", 0)) / w;
    glyph.v = static_cast<float>(document.GetInt("y", 0)) / h;
    glyph.width = static_cast<float>(document.GetInt("width", 0)) / w;
    glyph.height = static_cast<float>(document.GetInt("height", 0)) / h;
    glyph.xOffset = static_cast<float>(document.GetInt("xoffset", 0)) / w;
    glyph.yOffset = static_cast<float>(document.GetInt("yoffset", 0)) / h;
    // The advance is also scaled by the font's own factor: 40 pixels at 0.975 count as 39.
    glyph.advance =
        static_cast<float>(document.GetInt("xadvance", 0)) / w * description.advanceFactor;
    glyph.id = id;
}

static void BuildCodeTable(FontDescription& description)
{
    int32_t highest = 0;
    for (const FontGlyph& glyph : description.glyphs)
        highest = std::max(highest, glyph.id);
    // One entry more than the highest id: 126 gives 127 entries, and codes without a glyph stay
    // kNoGlyph.
    description.codeTableSize = highest + 1;
    description.codes.assign(static_cast<size_t>(description.codeTableSize), kNoGlyph);
    // When two glyphs share an id, the later one wins.
    for (size_t i = 0; i < description.glyphs.size(); ++i)
        description.codes[static_cast<size_t>(description.glyphs[i].id)] = static_cast<uint16_t>(i);
}

// The first child of that name; null without a parent.
static XmlElement* ChildOf(const XmlDocument& document, const XmlElement* parent, const char* name)
{
    return parent ? document.FirstChild(parent, name) : nullptr;
}

static bool Drop(const std::string& fileName, const char* reason)
{
    LogMissing(LogCategory::Fonts, fileName, reason);
    return false;
}

bool ReadFontDescription(std::string_view name, FontDescription& description, std::string& pageName)
{
    XmlDocument document;
    const std::string fileName = std::string(name) + ".fnt";
    if (!document.Load(fileName))
        return false;
    XmlElement* root = document.FirstChild(nullptr, "font");
    // ChildOf passes null on, so a missing parent shows up in the one test below.
    XmlElement* page = ChildOf(document, ChildOf(document, root, "pages"), "page");
    XmlElement* common = ChildOf(document, root, "common");
    XmlElement* chars = ChildOf(document, root, "chars");
    if (!root || !page || !common || !chars)
        return Drop(fileName, "no font, page, common or chars element");

    document.SetCurrent(page);
    pageName = document.GetString("file");
    // The extension is cut at the last dot; without a dot rfind gives npos and the whole name
    // stays.
    pageName = pageName.substr(0, pageName.rfind('.'));

    document.SetCurrent(common);
    description.lineHeight = document.GetFloat("lineHeight", 64.0f);
    description.advanceFactor = document.GetFloat("advanceMod", 0.975f);
    description.pageWidth = document.GetFloat("scaleW", 1024.0f);
    description.pageHeight = document.GetFloat("scaleH", 1024.0f);
    // Written as a negated test so that NaN is refused too.
    if (!(description.lineHeight > 0.0f && description.pageWidth > 0.0f &&
          description.pageHeight > 0.0f))
        return Drop(fileName, "line height or page size not positive");

    document.SetCurrent(chars);
    description.glyphCount = std::min(document.GetInt("count", 0), kMaxFontGlyphs);
    if (description.glyphCount <= 0)
        return Drop(fileName, "no glyphs");
    description.glyphs.assign(static_cast<size_t>(description.glyphCount), FontGlyph{});
    XmlElement* element = document.FirstChild(chars, "char");
    // The declared count decides: further char elements are ignored, and with fewer the remaining
    // glyphs keep their initial values.
    for (FontGlyph& glyph : description.glyphs) {
        if (!element)
            break;
        document.SetCurrent(element);
        ReadGlyph(document, description, glyph);
        element = XmlDocument::NextSibling(element, "char");
    }
    BuildCodeTable(description);
    return true;
}
