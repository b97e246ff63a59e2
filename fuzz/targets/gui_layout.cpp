// Layout files: the controls of a screen, made through the control factory
// without a renderer, sprites or fonts, then reset, updated and drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/files/file_system.h"
#include "engine/gui/gui_control_list.h"
#include "fuzz/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FileSystem* files = CreateFileSystem();
    (void)files;
    const std::string path = WriteScratchFile("layout.xml", data, size);
    GUIControlList list;
    list.LoadLayout(path, true);
    list.ResetAll();
    for (int frame = 0; frame < 3; ++frame)
        list.Update(0.05f);
    list.Draw();
    list.DeleteAll();
    return 0;
}
