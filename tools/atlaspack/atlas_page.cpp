/*
 * Builds one page out of many pictures in two passes. The first checks the pieces and collects
 * their sizes, which PackBoxes turns into positions and a page size; the second copies the pixels
 * and shifts the sprite rectangles by the same positions. The box list runs parallel to the
 * pieces, so an index means the same picture in both. The page is not touched until the checks and
 * the packing have succeeded, so a failed call leaves it as it was.
 */
#include "tools/atlaspack/atlas_page.h"

#include <algorithm>
#include <cstring>

#include "tools/fontgen/glyph_packer.h"

namespace {

bool InsideSheet(const AtlasEntry& e, const RgbaImage& sheet)
{
    // A sprite may end exactly on the sheet's edge. Left and top need no test for entries from
    // ParseAtlasText, which refuses negative numbers.
    return e.x + e.width <= sheet.width && e.y + e.height <= sheet.height;
}

void CopyInto(RgbaImage& page, const RgbaImage& piece, int x, int y)
{
    // Rows are copied at 4 bytes a texel, replacing what is there rather than blending, so the
    // piece must fit wholly inside the page at (x, y).
    for (int row = 0; row < piece.height; ++row)
        std::memcpy(page.At(x, y + row), piece.At(0, row), static_cast<size_t>(piece.width) * 4);
}

} // namespace

bool PackPage(const std::string& pageName, const std::vector<PagePiece>& pieces, int padding,
              int maxSide, PackedPage& page, std::string& error)
{
    std::vector<PackedBox> boxes;
    for (const PagePiece& piece : pieces) {
        if (piece.image.width <= 0 || piece.image.height <= 0) {
            error = piece.name + ": an empty picture";
            return false;
        }
        for (const AtlasEntry& e : piece.sheet.entries)
            if (piece.isSheet && !InsideSheet(e, piece.image)) {
                error = piece.name + ": sprite " + e.name + " lies outside the sheet";
                return false;
            }
        boxes.push_back({piece.image.width, piece.image.height});
    }
    int width = 0;
    int height = 0;
    if (!PackBoxes(boxes, padding, maxSide, width, height)) {
        error = "the pictures do not fit on a page of " + std::to_string(maxSide) + " texels";
        return false;
    }

    // Clears a page used before, so that the entries appended below don't join old ones.
    page = {};
    page.image = RgbaImage(width, height);
    page.pictures.texture = pageName;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PagePiece& piece = pieces[i];
        const PackedBox& box = boxes[i];
        CopyInto(page.image, piece.image, box.x, box.y);
        if (!piece.isSheet) {
            page.pictures.entries.push_back({piece.name, box.x, box.y, box.width, box.height});
            continue;
        }
        // Works on a copy, as the pieces are const. A sprite at (10, 20) in a sheet placed at
        // (100, 50) ends up at (110, 70); its size and the sheet's half flag stay.
        AtlasText moved = piece.sheet;
        moved.texture = pageName;
        for (AtlasEntry& e : moved.entries) {
            e.x += box.x;
            e.y += box.y;
        }
        page.sheets.push_back(std::move(moved));
    }
    return true;
}
