#include "fuzz/support/save_input.h"

#include <filesystem>
#include <system_error>

#include "engine/files/save_files.h"
#include "engine/platform/save_folder.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/scratch_folder.h"

void WriteSaveInput(std::string_view saveName, const uint8_t* data, size_t size)
{
    (void)ScratchFolder();
    // A damaged input is set aside when it is read; the files of earlier
    // inputs would pile up.
    std::error_code error;
    std::filesystem::remove_all(GetSaveFolder(), error);
    FuzzAssert(WriteSaveFile(saveName, {data, size}), "save input written");
}
