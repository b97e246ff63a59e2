// Shader descriptions (".zsd") and the program files they name.
#include <cstddef>
#include <cstdint>

#include "engine/files/file_system.h"
#include "engine/render/shader_registry.h"
#include "fuzz/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FileSystem* files = CreateFileSystem();
    (void)files;
    WriteScratchFile("effect.zsd", data, size);
    // A look-up is made once per registry.
    ShaderRegistry shaders;
    (void)shaders.Get("effect");
    (void)shaders.Get("effect");
    return 0;
}
