/*
 * Reads a bitmap font and draws text from it at a chosen height. Load fills the glyph map, the
 * line height and the page; before that the line height is 0, and measuring and drawing do
 * nothing. DrawCentred sets the scale and walks the text, DrawGlyph goes over the target pixels
 * and maps them back to the page, and SampleAlpha reads the page smoothly there.
 */
#include "tools/artgen/label_font.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/data/xml_document.h"
#include "tools/imagelib/image_file.h"

namespace {
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    // The slash is kept so a file name can be appended: a/b.fnt gives a/, and a bare name gives an
    // empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
} // namespace

bool LabelFont::Load(const std::string& fntPath)
{
    std::vector<uint8_t> bytes;
    XmlDocument document;
    if (!ReadBytes(fntPath, bytes) || !document.Parse(bytes.data(), bytes.size()))
        return false;
    XmlElement* font = document.FirstChild(nullptr, "font");
    XmlElement* page = document.FirstChild(document.FirstChild(font, "pages"), "page");
    XmlElement* common = document.FirstChild(font, "common");
    XmlElement* chars = document.FirstChild(font, "chars");
    if (page == nullptr || common == nullptr || chars == nullptr)
        return false;
    // The Get calls read from the current element, so it has to be set before each group of them.
    document.SetCurrent(page);
    if (!ReadImageFile(FolderOf(fntPath) + document.GetString("file"), m_page))
        return false;
    document.SetCurrent(common);
    m_lineHeight = document.GetFloat("lineHeight", 0);
    // Measuring and drawing divide by the line height.
    if (m_lineHeight <= 0)
        return false;
    m_glyphs.clear();
    for (XmlElement* c = document.FirstChild(chars, "char"); c != nullptr;
         c = XmlDocument::NextSibling(c, "char")) {
        document.SetCurrent(c);
        const int id = document.GetInt("id", -1);
        // The key is 16 bits wide, so an id such as 65601 would wrap to 65 and replace the letter
        // A.
        if (id < 0 || id > 0xFFFF)
            continue;
        m_glyphs[static_cast<char16_t>(id)] = {
            document.GetInt("x", 0),       document.GetInt("y", 0),
            document.GetInt("width", 0),   document.GetInt("height", 0),
            document.GetInt("xoffset", 0), document.GetInt("yoffset", 0),
            document.GetInt("xadvance", 0)};
    }
    return !m_glyphs.empty();
}

const LabelFont::Glyph* LabelFont::Find(char16_t c) const
{
    auto it = m_glyphs.find(c);
    if (it == m_glyphs.end())
        it = m_glyphs.find(u'?');
    return it == m_glyphs.end() ? nullptr : &it->second;
}

float LabelFont::MeasureWidth(std::u16string_view text, float pixelHeight) const
{
    if (m_lineHeight <= 0)
        return 0;
    float width = 0;
    for (char16_t c : text)
        if (const Glyph* glyph = Find(c))
            width += glyph->xadvance;
    // Advances are in font pixels. With a line height of 20, three glyphs of 10 drawn at height 40
    // measure 30 * 40 / 20 = 60.
    return width * pixelHeight / m_lineHeight;
}

float LabelFont::SampleAlpha(float x, float y) const
{
    // Pixel centres lie at half positions, so x = 3.0 falls midway between pixels 2 and 3: x0 is 2
    // and fx is 0.5.
    const int x0 = static_cast<int>(std::floor(x - 0.5f));
    const int y0 = static_cast<int>(std::floor(y - 0.5f));
    const float fx = x - 0.5f - x0;
    const float fy = y - 0.5f - y0;
    auto alpha = [&](int px, int py) -> float {
        if (px < 0 || py < 0 || px >= m_page.width || py >= m_page.height)
            return 0.0f;
        return m_page.At(px, py)[3] / 255.0f;
    };
    const float topRow = alpha(x0, y0) * (1 - fx) + alpha(x0 + 1, y0) * fx;
    const float bottomRow = alpha(x0, y0 + 1) * (1 - fx) + alpha(x0 + 1, y0 + 1) * fx;
    return topRow * (1 - fy) + bottomRow * fy;
}

void LabelFont::DrawGlyph(RgbaImage& image, const Glyph& glyph, float left, float top, float scale,
                          Colour colour) const
{
    const int x0 = static_cast<int>(std::floor(left));
    const int y0 = static_cast<int>(std::floor(top));
    const int x1 = static_cast<int>(std::ceil(left + glyph.width * scale));
    const int y1 = static_cast<int>(std::ceil(top + glyph.height * scale));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // 2 x 2 samples a pixel keep small labels smooth.
            float coverage = 0;
            for (int s = 0; s < 4; ++s) {
                // The samples sit at 0.25 and 0.75 in both directions; dividing by scale turns the
                // distance from the glyph's corner into font pixels.
                const float u = (x + 0.25f + 0.5f * (s % 2) - left) / scale;
                const float v = (y + 0.25f + 0.5f * (s / 2) - top) / scale;
                if (u >= 0 && v >= 0 && u <= glyph.width && v <= glyph.height)
                    coverage += SampleAlpha(glyph.x + u, glyph.y + v);
            }
            BlendPixel(image, x, y, colour, coverage / 4);
        }
}

void LabelFont::DrawCentred(RgbaImage& image, std::u16string_view text, float centreX,
                            float centreY, float pixelHeight, Colour colour) const
{
    if (m_lineHeight <= 0)
        return;
    const float scale = pixelHeight / m_lineHeight;
    // The pen advances by the same amounts as MeasureWidth adds up, and both skip characters that
    // Find cannot resolve, so the line stays centred.
    float pen = centreX - MeasureWidth(text, pixelHeight) / 2;
    const float lineTop = centreY - pixelHeight / 2;
    for (char16_t c : text) {
        const Glyph* glyph = Find(c);
        if (glyph == nullptr)
            continue;
        DrawGlyph(image, *glyph, pen + glyph->xoffset * scale, lineTop + glyph->yoffset * scale,
                  scale, colour);
        pen += glyph->xadvance * scale;
    }
}
