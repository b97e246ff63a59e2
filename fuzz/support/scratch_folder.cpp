/*
 * Gives the fuzz targets one temporary folder per process for inputs that have to be read from
 * files. The first ScratchFolder call creates it through a function-local static, which also
 * quiets the reader log, registers the removal at exit and moves the save store inside; later
 * calls return the same path. WriteScratchFile builds on that and overwrites a file of the same
 * name with each new input.
 */
#include "fuzz/support/scratch_folder.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "engine/files/file_system.h"
#include "engine/platform/save_folder.h"
#include "fuzz/support/quiet_log.h"

// A plain copy for the exit handler, which may run after the string is gone.
static char s_removeAtExit[PATH_MAX];

static void RemoveScratchFolder()
{
    std::error_code error;
    std::filesystem::remove_all(s_removeAtExit, error);
}

static std::string MakeScratchFolder()
{
    std::string base = "/dev/shm";
    if (access(base.c_str(), W_OK) != 0) {
        const char* temporary = std::getenv("TMPDIR");
        base = temporary && *temporary ? temporary : "/tmp";
    }
    std::string folder = base + "/kalverin-fuzz-XXXXXX";
    // mkdtemp replaces the six X characters in place, so folder holds the real path afterwards.
    // The length test leaves room for the terminating null that strcpy adds.
    if (folder.size() >= sizeof s_removeAtExit || !mkdtemp(folder.data())) {
        std::perror("scratch folder");
        std::abort();
    }
    QuietReaderLog();
    std::strcpy(s_removeAtExit, folder.c_str());
    std::atexit(RemoveScratchFolder);
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    SetUpSaveFolder();
    return folder;
}

const std::string& ScratchFolder()
{
    static const std::string folder = MakeScratchFolder();
    return folder;
}

std::string WriteScratchFile(std::string_view name, const uint8_t* data, size_t size)
{
    std::string path = ScratchFolder() + "/";
    path += name;
    FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file && std::fwrite(data, 1, size, file) == size;
    if (!file || std::fclose(file) != 0 || !written) {
        std::perror(path.c_str());
        std::abort();
    }
    static std::set<std::string, std::less<>> mounted;
    // While g_fileSystem is null the name is not recorded, so a later write of it can still mount
    // the folder.
    if (g_fileSystem && mounted.insert(std::string(name)).second)
        g_fileSystem->Mount(ScratchFolder());
    return path;
}
