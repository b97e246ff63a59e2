// Dialog files: the dialog's own attributes and its controls, shown,
// updated and drawn without a renderer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/files/file_system.h"
#include "engine/gui/gui_dialog.h"
#include "fuzz/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FileSystem* files = CreateFileSystem();
    (void)files;
    const std::string path = WriteScratchFile("dialog.xml", data, size);
    GUIDialog dialog(1, {0.0f, 0.0f, 0.0f, 0.0f}, path.c_str());
    dialog.Show(100);
    for (int frame = 0; frame < 3; ++frame)
        dialog.Update(0.05f);
    dialog.Draw();
    dialog.Hide();
    return 0;
}
