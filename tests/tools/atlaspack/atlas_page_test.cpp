/*
 * Checks that packing pieces onto one page keeps their pixels, sprite positions and spacing, that
 * impossible input is refused with a message, and that atlas text survives being written and read.
 * The helpers build pieces of a single colour whose red value tells them apart, so a pixel on the
 * packed page shows which piece it came from. Places are compared with each other rather than with
 * fixed coordinates, which leaves the packer free to arrange the pieces.
 */
#include "tools/atlaspack/atlas_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/atlaspack/atlas_xml.h"

namespace {

// A picture of one colour, its red byte `red`.
RgbaImage Filled(int width, int height, uint8_t red)
{
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y, red, 0, 0, 255);
    return image;
}

PagePiece Picture(const std::string& name, int width, int height, uint8_t red)
{
    PagePiece piece;
    piece.name = name;
    piece.image = Filled(width, height, red);
    return piece;
}

// The entries are given as name, x, y, width and height, with positions measured from the sheet's
// own corner.
PagePiece Sheet(const std::string& name, int width, int height, uint8_t red,
                std::vector<AtlasEntry> entries)
{
    PagePiece piece = Picture(name, width, height, red);
    piece.isSheet = true;
    piece.sheet.texture = name;
    piece.sheet.half = true;
    piece.sheet.entries = std::move(entries);
    return piece;
}

// The result points into `atlas` and is good only while its entries stay unchanged; it is null
// when no sprite has the name.
const AtlasEntry* Find(const AtlasText& atlas, const std::string& name)
{
    for (const AtlasEntry& e : atlas.entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace

// The sheet's sprites move with it, a plain picture becomes one sprite of
// its place and size, and each piece's pixels are at its place.
TEST(AtlasPageTest, PiecesKeepTheirPixelsAndSpritesAtTheirPlaces)
{
    const std::vector<PagePiece> pieces = {
        Picture("bush", 20, 10, 10),
        Sheet("sheet", 64, 32, 20, {{"left", 0, 0, 32, 32}, {"right", 32, 8, 32, 24}}),
    };
    PackedPage page;
    std::string error;
    // Asks for 2 pixels of padding and sides of at most 2048.
    ASSERT_TRUE(PackPage("page", pieces, 2, 2048, page, error)) << error;
    EXPECT_EQ(page.image.width, 128);
    EXPECT_EQ(page.image.height, 64);
    EXPECT_EQ(page.pictures.texture, "page");
    ASSERT_EQ(page.pictures.entries.size(), 1u);
    const AtlasEntry bush = page.pictures.entries[0];
    EXPECT_EQ(bush.name, "bush");
    EXPECT_EQ(bush.width, 20);
    EXPECT_EQ(bush.height, 10);

    ASSERT_EQ(page.sheets.size(), 1u);
    const AtlasText& moved = page.sheets[0];
    EXPECT_EQ(moved.texture, "page");
    EXPECT_TRUE(moved.half);
    const AtlasEntry* left = Find(moved, "left");
    const AtlasEntry* right = Find(moved, "right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The sheet may land anywhere, so only the distance between its sprites is fixed: 32 - 0
    // across and 8 - 0 down, as in the input.
    EXPECT_EQ(right->x - left->x, 32);
    EXPECT_EQ(right->y - left->y, 8);
    EXPECT_EQ(right->width, 32);
    EXPECT_EQ(right->height, 24);

    // Opposite corners of each piece are sampled. The bush is 20 by 10, so its last pixel is at
    // +19, +9. "left" begins at the sheet's corner, so +63, +31 from it is the last pixel of the
    // whole 64 by 32 sheet.
    EXPECT_EQ(page.image.At(bush.x, bush.y)[0], 10);
    EXPECT_EQ(page.image.At(bush.x + 19, bush.y + 9)[0], 10);
    EXPECT_EQ(page.image.At(left->x, left->y)[0], 20);
    EXPECT_EQ(page.image.At(left->x + 63, left->y + 31)[0], 20);
    // Padding stays clear, and the pieces do not overlap.
    EXPECT_EQ(page.image.At(bush.x + 20, bush.y)[3], 0);
    // One of the four must hold for the pieces to lie apart with the padding between them: right
    // of, below, left of or above the other. The bush is right of the sheet, for example, when its
    // x is at least left->x + 66.
    EXPECT_TRUE(bush.x >= left->x + 64 + 2 || bush.y >= left->y + 32 + 2 ||
                left->x >= bush.x + 20 + 2 || left->y >= bush.y + 10 + 2);
}

TEST(AtlasPageTest, RefusesWhatCannotBePlaced)
{
    // Two squares of 300 need 600 in one direction, more than the 512 allowed. The sprite begins
    // at 16 and is 17 wide, so it ends at 33, one pixel past its 32 pixel sheet.
    const struct
    {
        const char* what;
        std::vector<PagePiece> pieces;
        int maxSide;
    } cases[] = {
        {"too big", {Picture("a", 300, 300, 1), Picture("b", 300, 300, 1)}, 512},
        {"sprite outside its sheet", {Sheet("s", 32, 32, 1, {{"x", 16, 16, 17, 8}})}, 512},
        {"empty picture", {Picture("e", 0, 0, 1)}, 512},
    };
    for (const auto& c : cases) {
        PackedPage page;
        std::string error;
        // The padding is 0 here, so the sizes alone must cause the refusal.
        EXPECT_FALSE(PackPage("page", c.pieces, 0, c.maxSide, page, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(AtlasXmlTest, WrittenAtlasReadsBackAndMalformedOnesAreRefused)
{
    AtlasText atlas;
    atlas.texture = "gui_page";
    atlas.half = true;
    // The four numbers of "bar" all differ, so two fields swapped in writing or reading would
    // show.
    atlas.entries = {{"cursor", 0, 0, 32, 32}, {"bar", 512, 256, 64, 8}};
    AtlasText read;
    ASSERT_TRUE(ParseAtlasText(WriteAtlasText(atlas, "note"), read));
    EXPECT_EQ(read.texture, "gui_page");
    EXPECT_TRUE(read.half);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[1].name, "bar");
    EXPECT_EQ(read.entries[1].x, 512);
    EXPECT_EQ(read.entries[1].y, 256);
    EXPECT_EQ(read.entries[1].width, 64);
    EXPECT_EQ(read.entries[1].height, 8);

    // Spaces around the numbers are accepted. `read` still holds the earlier atlas, whose first y
    // was 0, so finding 2 also shows that the old entries were replaced.
    ASSERT_TRUE(
        ParseAtlasText("<Atlas name=\"s\"><Tex name=\"a\" rect=\" 1, 2 ,3,4\"/></Atlas>", read));
    EXPECT_EQ(read.entries[0].y, 2);
    // In turn: three numbers instead of four, a fraction, a negative number, a sprite without a
    // name, an escaped quote in a name, an atlas without a name, a different root element, and a
    // tag that is not closed.
    for (const char* bad : {
             "<Atlas name=\"s\"><Tex name=\"a\" rect=\"1,2,3\"/></Atlas>",
             "<Atlas name=\"s\"><Tex name=\"a\" rect=\"1,2,3,4.5\"/></Atlas>",
             "<Atlas name=\"s\"><Tex name=\"a\" rect=\"1,-2,3,4\"/></Atlas>",
             "<Atlas name=\"s\"><Tex rect=\"1,2,3,4\"/></Atlas>",
             "<Atlas name=\"s\"><Tex name=\"a&quot;b\" rect=\"1,2,3,4\"/></Atlas>",
             "<Atlas><Tex name=\"a\" rect=\"1,2,3,4\"/></Atlas>",
             "<Other name=\"s\"/>",
             "<Atlas name=\"s\"",
         })
        EXPECT_FALSE(ParseAtlasText(bad, read)) << bad;
}
