// Font colour tables.
#include <cstddef>
#include <cstdint>

#include "engine/files/file_system.h"
#include "engine/fonts/font_colors.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FileSystem* files = CreateFileSystem();
    (void)files;
    WriteScratchFile("colors.xml", data, size);
    FontColors colors;
    // Load takes the name without its ".xml" ending.
    colors.Load("colors");
    // Slots -1 and kFontColorCount are asked for too and must also give an opaque colour:
    // 0xFF102030 shifted by 24 leaves 0xFF.
    for (int slot = -1; slot <= kFontColorCount; ++slot)
        FuzzAssert(colors.Get(slot) >> 24 == 0xFFu, "every colour opaque");
    return 0;
}
