// atlaspack <page> <padding> <page.png> <page.xml> [picture <name> <file>]...
//           [sheet <file> <sheet atlas> <moved atlas>]...
// Packs the pictures and sheets onto the page texture <page>: page.xml
// places the plain pictures, each moved atlas the sprites of its sheet.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/atlaspack/atlas_page.h"
#include "tools/imagelib/image_file.h"
#include "tools/imagelib/png_writer.h"

namespace {

// The game takes textures of at least this side.
constexpr int kMaxPageSide = 2048;

// Returns the exit status, so that main can report and leave in one statement.
int Fail(const std::string& why)
{
    std::fprintf(stderr, "atlaspack: %s\n", why.c_str());
    return 1;
}

bool WriteText(const std::string& path, const std::string& text)
{
    return WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return Fail("usage: atlaspack <page> <padding> <page.png> <page.xml> "
                    "[picture <name> <file>]... [sheet <file> <sheet atlas> <moved atlas>]...");
    const std::string pageName = argv[1];
    if (!IsAtlasName(pageName))
        return Fail("bad page name " + pageName);
    const std::string_view paddingText = argv[2];
    int padding = 0;
    // from_chars reports text without a leading number, or a number too large for an int, through
    // ec.
    const auto parsed =
        std::from_chars(paddingText.data(), paddingText.data() + paddingText.size(), padding);
    if (parsed.ec != std::errc() || padding < 0 || padding > 16)
        return Fail("bad padding " + std::string(paddingText));

    std::vector<PagePiece> pieces;
    std::vector<std::string> movedPaths;
    // The first four arguments are fixed, so groups start at 5. The loop header has no step: a
    // branch moves i past its own group, by 3 for a picture and 4 for a sheet.
    for (int i = 5; i < argc;) {
        const std::string_view kind = argv[i];
        PagePiece piece;
        std::string file;
        // The bounds are tested before the arguments are read. A picture at index 5 needs argc of
        // at least 8; a group cut short, or a picture with a bad name, falls through to "bad
        // argument".
        if (kind == "picture" && i + 2 < argc && IsAtlasName(argv[i + 1])) {
            piece.name = argv[i + 1];
            file = argv[i + 2];
            i += 3;
        } else if (kind == "sheet" && i + 3 < argc) {
            file = argv[i + 1];
            std::vector<uint8_t> bytes;
            if (!ReadBytes(argv[i + 2], bytes) ||
                !ParseAtlasText(
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                    piece.sheet))
                return Fail(std::string("not an atlas file: ") + argv[i + 2]);
            // A sheet has no name on the command line. PackPage uses this one just for its error
            // messages, as the sprites keep their own names.
            piece.name = piece.sheet.texture;
            piece.isSheet = true;
            // One path per sheet, in command line order. PackPage appends its moved atlases in
            // that same order, so the index s below pairs them; pushing a path for a plain picture
            // would shift the pairs.
            movedPaths.push_back(argv[i + 3]);
            i += 4;
        } else {
            return Fail("bad argument " + std::string(kind));
        }
        if (!ReadImageFile(file, piece.image))
            return Fail("not a readable picture: " + file);
        pieces.push_back(std::move(piece));
    }

    PackedPage page;
    std::string error;
    if (!PackPage(pageName, pieces, padding, kMaxPageSide, page, error))
        return Fail(pageName + ": " + error);
    const std::vector<uint8_t> png = EncodePng(page.image);
    // An empty result counts as a failed encoding, and is caught before a file is written.
    if (png.empty() || !WriteBytes(argv[3], png))
        return Fail(std::string("cannot write ") + argv[3]);
    const std::string comment = "Made by atlaspack: the pictures packed onto " + pageName + ".";
    // The files are written one after another, so a failure here or below leaves the earlier ones
    // in place.
    if (!WriteText(argv[4], WriteAtlasText(page.pictures, comment)))
        return Fail(std::string("cannot write ") + argv[4]);
    for (size_t s = 0; s < page.sheets.size(); ++s) {
        const std::string moved =
            "Made by atlaspack: the sprites of a sheet moved onto " + pageName + ".";
        if (!WriteText(movedPaths[s], WriteAtlasText(page.sheets[s], moved)))
            return Fail("cannot write " + movedPaths[s]);
    }
    return 0;
}
