// The content generator's readers: manifests, note names, colours, and the
// match between an atlas and the cells of its sheet.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/artgen/colour.h"
#include "tools/contentgen/atlas_sheet.h"
#include "tools/contentgen/manifest.h"
#include "tools/contentgen/sound_maker.h"
#include "tests/support/scratch_folder.h"

namespace {
// Writes the text of one case to a file and returns its path. The folder is static, so it outlives
// the call and is shared by the tests; using a name again overwrites the file.
std::string WriteText(const char* name, const std::string& text)
{
    static const ScratchFolder folder("contentgen");
    const std::string path = (folder.Path() / name).string();
    // The temporary stream is closed at the end of this statement, so the reader finds the whole
    // text.
    std::ofstream(path) << text;
    return path;
}

TEST(Manifest, ReadsKeysCommentsAndRepeats)
{
    Manifest manifest;
    std::string error;
    ASSERT_TRUE(
        manifest.Load(WriteText("a.pic", "# comment\n size = 64x32 \n\ncell = a b\ncell = c d = e\n"
                                         "length = 0.5\nlabel =  Two words \n"),
                      error))
        << error;
    int w = 0, h = 0;
    EXPECT_TRUE(manifest.GetSize("size", w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    // Repeated keys keep the order of the file, and only the first "=" splits a line, so the
    // second value still contains one.
    EXPECT_EQ(manifest.GetAll("cell"), (std::vector<std::string>{"a b", "c d = e"}));
    EXPECT_EQ(manifest.Get("label"), "Two words");
    // 0.5 has an exact binary form, so no tolerance is needed.
    EXPECT_EQ(manifest.GetNumber("length", 0), 0.5);
    // A value that is not a number gives the fallback, just as a missing key does.
    EXPECT_EQ(manifest.GetNumber("label", -1), -1);
    EXPECT_EQ(manifest.Get("missing", "x"), "x");
}

TEST(Manifest, RejectsLinesWithoutValueAndBadSizes)
{
    Manifest manifest;
    std::string error;
    EXPECT_FALSE(manifest.Load(WriteText("b.pic", "name = x\njust words\n"), error));
    // The bad line is the second one, and the message has to say so.
    EXPECT_NE(error.find(":2:"), std::string::npos) << error;
    EXPECT_FALSE(manifest.Load("/nonexistent/c.pic", error));

    // In turn: a zero on either side, a side too large, a missing height, a third part, a negative
    // width and no numbers at all. Loading accepts them all; it is GetSize that refuses.
    for (const char* size : {"0x5", "5x0", "9000x8", "64x", "64x32x2", "-4x4", "big"}) {
        ASSERT_TRUE(manifest.Load(WriteText("d.pic", std::string("size = ") + size + "\n"), error));
        // The starting value is neither zero nor a listed width, so the check below shows that a
        // refused size leaves w alone.
        int w = 7, h = 7;
        EXPECT_FALSE(manifest.GetSize("size", w, h)) << size;
        EXPECT_EQ(w, 7);
    }
}

TEST(SoundMaker, NoteNames)
{
    EXPECT_DOUBLE_EQ(NoteFrequency("A4"), 440.0);
    EXPECT_DOUBLE_EQ(NoteFrequency("A5"), 880.0);
    // Nine semitones below A4: 440 times 2 to the power of -9/12 is about 261.626.
    EXPECT_NEAR(NoteFrequency("C4"), 261.626, 0.001);
    EXPECT_DOUBLE_EQ(NoteFrequency("F#3"), NoteFrequency("Gb3"));
    // The octave number belongs to the letter before the flat is applied, so Cb4 is a semitone
    // below C4 and lands in octave 3.
    EXPECT_DOUBLE_EQ(NoteFrequency("Cb4"), NoteFrequency("B3"));
    // Zero marks a bad name: a missing or too high octave, an unknown or lower-case letter, a
    // second digit, or two accidentals.
    for (const char* bad : {"", "C", "H4", "c4", "C#", "C9", "C44", "C#b4"})
        EXPECT_EQ(NoteFrequency(bad), 0.0) << bad;
}

TEST(SoundMaker, RejectsBadManifests)
{
    const char* manifests[] = {
        "kind = click\n",                            // no length
        "kind = hum\nlength = 1\n",                  // unknown kind
        "kind = tune\nlength = 1\n",                 // a tune without notes
        "kind = chime\nlength = 1\nnotes = C4 X4\n", // a bad note
        "kind = click\nlength = 100\n",              // too long
    };
    for (const char* text : manifests) {
        // Manifest and message are new for each case, so nothing from an earlier one can satisfy
        // the checks.
        Manifest manifest;
        std::string error;
        // Each text is a well-formed manifest, so the refusal has to come from MakeSound.
        ASSERT_TRUE(manifest.Load(WriteText("e.snd", text), error));
        std::vector<uint8_t> ogg;
        EXPECT_FALSE(MakeSound(manifest, ogg, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Colour, ParsesSixAndEightDigits)
{
    Colour c;
    // Six digits leave alpha fully opaque; with eight, the last two give it.
    ASSERT_TRUE(ParseColour("#c08040", c));
    EXPECT_EQ(c.r, 0xC0);
    EXPECT_EQ(c.g, 0x80);
    EXPECT_EQ(c.b, 0x40);
    EXPECT_EQ(c.a, 0xFF);
    ASSERT_TRUE(ParseColour("#01020304", c));
    EXPECT_EQ(c.a, 0x04);
    // The "#" is required, lengths of five and seven digits are refused, and so is any character
    // that is not a hex digit, a space included.
    for (const char* bad : {"", "c08040", "#c0804", "#c08040f", "#g08040", "#c0 040"})
        EXPECT_FALSE(ParseColour(bad, c)) << bad;
}

TEST(AtlasSheet, EverySpriteNeedsExactlyOneCell)
{
    // Two sprites of 8 by 8 side by side, which exactly fill the 16 by 8 sheet used below.
    const std::string atlas =
        WriteText("sheet.xml", "<Atlas name=\"s\"><Tex name=\"a\" rect=\"0,0,8,8\"/>"
                               "<Tex name=\"b\" rect=\"8,0,8,8\"/></Atlas>");
    struct
    {
        // Each cell names a sprite, then its style, then optionally a colour.
        std::vector<std::string> cells;
        bool drawn;
    } const cases[] = {
        {{"a solid", "b solid #ff0000"}, true},     {{"a solid"}, false}, // b has no cell
        {{"a solid", "b solid", "c solid"}, false},                       // c is not in the atlas
        {{"a solid", "a solid", "b solid"}, false},                       // a twice
        {{"a solid", "b nosuchstyle"}, false},      {{"a solid", "b solid #zz0000"}, false},
    };
    for (const auto& c : cases) {
        RgbaImage sheet(16, 8);
        std::string error;
        EXPECT_EQ(DrawAtlasSheet(sheet, atlas, c.cells, {}, error), c.drawn)
            << c.cells.back() << ": " << error;
        if (c.drawn) {
            // x = 12 lies in the second sprite, which covers 8 to 15, so this also shows that the
            // cell was drawn in its own place.
            EXPECT_EQ(sheet.At(12, 4)[0], 0xFF); // b is red
        }
    }

    // The sprite starts at 12 and is 8 wide, so it would end at 20, beyond the sheet's width of
    // 16.
    const std::string outside =
        WriteText("outside.xml", "<Atlas><Tex name=\"a\" rect=\"12,0,8,8\"/></Atlas>");
    RgbaImage sheet(16, 8);
    std::string error;
    EXPECT_FALSE(DrawAtlasSheet(sheet, outside, {"a solid"}, {}, error));
}
} // namespace
