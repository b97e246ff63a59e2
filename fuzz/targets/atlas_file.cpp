// Sprite atlas files and their rectangles.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/files/file_system.h"
#include "engine/render/atlas_file.h"
#include "fuzz/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Created ahead of the write, because WriteScratchFile mounts the folder only when
    // g_fileSystem is set.
    static FileSystem* files = CreateFileSystem();
    (void)files;
    const std::string path = WriteScratchFile("atlas.xml", data, size);
    (void)ReadAtlasFile(path);

    // The raw bytes also go straight to the rectangle parser, which no atlas file would have to
    // reach first.
    float rect[4];
    (void)ParseAtlasRect(std::string_view(reinterpret_cast<const char*>(data), size), rect);
    return 0;
}
