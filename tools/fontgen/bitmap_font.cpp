/*
 * Renders characters with FreeType and gathers them on one page with their metrics.
 * RenderBitmapFont opens the faces, renders each character into a buffer of its own, has PackBoxes
 * place the boxes, and then copies the coverage to those places. The pictures and the boxes are
 * parallel vectors matched by index, so a character left out must be missing from both.
 */
#include "tools/fontgen/bitmap_font.h"

#include <memory>
#include <set>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "tools/fontgen/glyph_packer.h"

constexpr int kMaxPageSide = 4096;

std::u16string PrintableAscii()
{
    std::u16string characters;
    for (char16_t c = u' '; c <= u'~'; ++c)
        characters += c;
    return characters;
}

namespace {

struct LibraryCloser
{
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser
{
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// A rendered glyph before packing: coverage bytes, rows top first.
struct GlyphPicture
{
    // Its x and y stay 0 until the boxes are packed.
    BitmapGlyph glyph;
    std::vector<uint8_t> coverage;
};

int RoundUp26_6(FT_Pos value)
{
    // FreeType counts 64 units to the pixel: 64 gives 1 and 65 gives 2.
    return static_cast<int>((value + 63) >> 6);
}

int RoundDown26_6(FT_Pos value)
{
    // The shift rounds towards minus infinity, so a descender of -65 gives -2 and the partly used
    // row is kept.
    return static_cast<int>(value >> 6);
}

bool RenderGlyph(FT_Face face, char16_t c, int ascender, GlyphPicture& picture)
{
    // Index 0 means the face lacks the character; without this test its missing-glyph picture
    // would be drawn and the fallback never tried.
    if (FT_Get_Char_Index(face, c) == 0 || FT_Load_Char(face, c, FT_LOAD_RENDER) != 0)
        return false;
    // The face has one slot, overwritten by the next load, so the pixels are copied out below.
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The copy below takes one byte per texel, which only the grey format has.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return false;
    BitmapGlyph& glyph = picture.glyph;
    glyph.id = c;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.xOffset = slot->bitmap_left;
    // bitmap_top counts up from the baseline: with an ascender of 30 and a top of 24 the glyph
    // starts 6 rows below the line top.
    glyph.yOffset = ascender - slot->bitmap_top;
    // Adding half a pixel rounds to the nearest: 95 units give 1, 96 give 2.
    glyph.xAdvance = static_cast<int>((slot->advance.x + 32) >> 6);
    picture.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int row = 0; row < glyph.height; ++row) {
        // Rows lie pitch bytes apart, which may be more than the width, so they are copied one by
        // one. A space has no rows, yet is kept for its advance.
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + glyph.width,
                  picture.coverage.begin() + static_cast<ptrdiff_t>(row) * glyph.width);
    }
    return true;
}

using Face = std::unique_ptr<FT_FaceRec_, FaceCloser>;

// The face at the pixel size; null, with a message, when it cannot be had.
Face OpenFace(FT_Library library, const std::string& file, int pixelSize, std::string& error)
{
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &rawFace) != 0) {
        error = "cannot read the font " + file;
        return nullptr;
    }
    // Owned from here on, so the error return below closes the face. In the size call, width 0
    // means the same as the height.
    Face face(rawFace);
    if (pixelSize <= 0 || FT_Set_Pixel_Sizes(face.get(), 0, pixelSize) != 0) {
        error = "the font has no size " + std::to_string(pixelSize);
        return nullptr;
    }
    return face;
}

} // namespace

bool RenderBitmapFont(const BitmapFontOptions& options, BitmapFont& font, std::string& error)
{
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        error = "FreeType cannot start";
        return false;
    }
    // Declared before the faces, so it is destroyed after them; FT_Done_FreeType frees the faces
    // still open, and closing them later would touch freed memory.
    const std::unique_ptr<FT_LibraryRec_, LibraryCloser> library(rawLibrary);
    Face face = OpenFace(library.get(), options.fontFile, options.pixelSize, error);
    if (!face)
        return false;
    Face fallback;
    if (!options.fallbackFile.empty()) {
        fallback = OpenFace(library.get(), options.fallbackFile, options.pixelSize, error);
        if (!fallback)
            return false;
    }
    const FT_Size_Metrics& metrics = face->size->metrics;
    font.base = RoundUp26_6(metrics.ascender);
    // The descender is normally negative, so subtracting adds it: 30 and -8 give 38. Both metrics
    // come from the first face only.
    font.lineHeight = font.base - RoundDown26_6(metrics.descender);

    std::vector<GlyphPicture> pictures;
    std::vector<PackedBox> boxes;
    std::set<char16_t> seen;
    for (char16_t c : options.characters) {
        if (!seen.insert(c).second)
            continue;
        GlyphPicture picture;
        // RenderGlyph changes the picture only once it is sure to succeed, so the fallback starts
        // with a fresh one. A character that neither face can draw is skipped without an error.
        if (!RenderGlyph(face.get(), c, font.base, picture) &&
            !(fallback && RenderGlyph(fallback.get(), c, font.base, picture)))
            continue;
        boxes.push_back({picture.glyph.width, picture.glyph.height});
        pictures.push_back(std::move(picture));
    }
    int pageWidth = 0;
    int pageHeight = 0;
    if (!PackBoxes(boxes, options.padding, kMaxPageSide, pageWidth, pageHeight)) {
        error = "the glyphs do not fit in one page";
        return false;
    }

    // Empty texels are white as well, with alpha 0, so filtering at a glyph's edge does not blend
    // in a dark colour.
    font.page = RgbaImage(pageWidth, pageHeight);
    for (int y = 0; y < pageHeight; ++y)
        for (int x = 0; x < pageWidth; ++x)
            font.page.Set(x, y, 255, 255, 255, 0);
    // A font passed in again keeps no glyphs from an earlier run.
    font.glyphs.clear();
    for (size_t i = 0; i < pictures.size(); ++i) {
        BitmapGlyph glyph = pictures[i].glyph;
        glyph.x = boxes[i].x;
        glyph.y = boxes[i].y;
        for (int row = 0; row < glyph.height; ++row)
            for (int column = 0; column < glyph.width; ++column)
                font.page.At(glyph.x + column, glyph.y + row)[3] =
                    pictures[i].coverage[static_cast<size_t>(row) * glyph.width + column];
        font.glyphs.push_back(glyph);
    }
    return true;
}
