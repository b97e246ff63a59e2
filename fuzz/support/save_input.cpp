#include "fuzz/support/save_input.h"

#include "engine/files/save_files.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/scratch_folder.h"

void WriteSaveInput(std::string_view saveName, const uint8_t* data, size_t size)
{
    (void)ScratchFolder();
    FuzzAssert(WriteSaveFile(saveName, {data, size}), "save input written");
}
