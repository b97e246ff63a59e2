// Content packages: a ZIP file mounted as "<folder>.pak" and every entry
// read with the package password.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/files/file_system.h"
#include "fuzz/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteScratchFile("content.pak", data, size);
    FileSystem files;
    files.Mount(path.substr(0, path.size() - 4));
    for (const ListedFile& listed : files.ListFiles("", "")) {
        size_t length = 0;
        const uint8_t* bytes = files.GetData(listed.baseName, &length);
        files.ReleaseData(bytes);
    }
    return 0;
}
