// Bitmap-font descriptions (".fnt").
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/files/file_system.h"
#include "engine/fonts/font_description.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FileSystem* files = CreateFileSystem();
    (void)files;
    const std::string path = WriteScratchFile("font.fnt", data, size);

    FontDescription description;
    std::string pageName;
    // The reader expects the path without its ending, so the four characters of ".fnt" are cut
    // off.
    if (!ReadFontDescription(path.substr(0, path.size() - 4), description, pageName))
        return 0;
    FuzzAssert(description.codes.size() == static_cast<size_t>(description.codeTableSize),
               "code table has its size");
    // An entry is either kNoGlyph or a valid index: with three glyphs, 0 to 2 pass and 3 fails.
    for (uint16_t index : description.codes)
        FuzzAssert(index == kNoGlyph || index < description.glyphs.size(), "code names a glyph");
    // Covers both ends of the 16-bit range and some codes a font may well lack.
    for (char16_t code : {u'\0', u'?', u'A', u'\u00e9', u'\u20ac', u'\uffff'})
        (void)description.FindOrFallback(code);
    return 0;
}
