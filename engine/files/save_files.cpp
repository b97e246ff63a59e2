/*
 * Maps save names to paths and does the file work of the save store. A write goes to a temporary
 * file, is synced, takes the final name by a rename and then has its folder synced, in that order.
 * The public functions start from GetSavePath, which creates the folder even for a read. Without a
 * save folder the path is empty, so reads and lookups end as for a missing file.
 */
#include "engine/files/save_files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/files/save_failure.h"
#include "engine/platform/log.h"
#include "engine/platform/save_folder.h"

// Makes the rename itself survive a crash; a failure here loses nothing.
static void SyncFolder(const std::filesystem::path& folder)
{
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Creates the folder and its missing parents; each new folder's entry is
// synced in its parent, as a renamed file's is.
static void CreateFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    // The recursion ends at a folder that exists, at an empty path or at the root, which is its
    // own parent.
    if (folder.empty() || std::filesystem::is_directory(folder, error) ||
        folder == folder.parent_path())
        return;
    CreateFolder(folder.parent_path());
    if (std::filesystem::create_directory(folder, error))
        SyncFolder(folder.parent_path());
}

std::string GetSavePath(std::string_view name)
{
    if (GetSaveFolder().empty())
        return {};
    std::string path = GetSaveFolder().string() + "/";
    for (char c : name)
        path += c == '\\' ? '/' : c;
    path += ".sav";
    CreateFolder(std::filesystem::path(path).parent_path());
    return path;
}

bool SaveFileExists(std::string_view name)
{
    struct stat status;
    return stat(GetSavePath(name).c_str(), &status) == 0;
}

// False with errno set when the bytes could not all be written.
static bool WriteAll(int fd, std::span<const uint8_t> bytes)
{
    size_t done = 0;
    // write may take only part: of 10 bytes it can take 6, and the next round sends the other 4.
    while (done < bytes.size()) {
        ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno, so one is supplied for the caller's report.
        if (written == 0)
            errno = ENOSPC;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

bool WriteSaveFile(std::string_view name, std::span<const uint8_t> bytes)
{
    const std::string path = GetSavePath(name);
    // Without a save folder (the player was told at start-up) nothing is saved.
    if (path.empty())
        return false;
    // The temporary file lies beside the target, so the rename stays within one folder.
    const std::string temporary = path + ".tmp";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ReportSaveFailure(path, errno);
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    // errno is kept at once, since close and unlink may overwrite it.
    int error = ok ? 0 : errno;
    // close can still report a write error; an earlier error stays the one reported.
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        ReportSaveFailure(path, error);
        return false;
    }
    SyncFolder(std::filesystem::path(path).parent_path());
    ReportSaveSuccess();
    return true;
}

std::optional<std::vector<uint8_t>> ReadSaveFile(std::string_view name, size_t maxSize)
{
    int fd = open(GetSavePath(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::vector<uint8_t>> result;
    struct stat status;
    // Type and size are checked on the open file, before the buffer is allocated.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<uint64_t>(status.st_size) <= maxSize) {
        std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            // Zero means the file ended before its reported size; the short result is then
            // dropped.
            if (got <= 0)
                break;
            done += static_cast<size_t>(got);
        }
        if (done == bytes.size())
            result = std::move(bytes);
    }
    close(fd);
    return result;
}

void RemoveSaveFile(std::string_view name)
{
    std::error_code error;
    std::filesystem::remove(GetSavePath(name), error);
}

bool MoveSaveFileAside(std::string_view name, std::string_view suffix)
{
    const std::string path = GetSavePath(name);
    struct stat status;
    // lstat looks at the name itself, so a dangling link counts as a file and is moved.
    if (lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return true;
        ReportSaveFailure(path, errno);
        return false;
    }
    std::string aside = path + "." + std::string(suffix);
    // rename would silently replace an existing file, so a free name is sought first: with .bad
    // and .bad2 taken, .bad3 is used.
    for (int n = 2; lstat(aside.c_str(), &status) == 0; ++n)
        aside = path + "." + std::string(suffix) + std::to_string(n);
    if (rename(path.c_str(), aside.c_str()) != 0) {
        ReportSaveFailure(path, errno);
        return false;
    }
    SyncFolder(std::filesystem::path(path).parent_path());
    LogWarning(LogCategory::Saves, path + " moved aside as " + aside);
    return true;
}
