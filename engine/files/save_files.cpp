#include "engine/files/save_files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/save_folder.h"

std::string GetSavePath(std::string_view name)
{
    std::string path = GetSaveFolder().string() + "/";
    for (char c : name)
        path += c == '\\' ? '/' : c;
    path += ".sav";
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return path;
}

bool SaveFileExists(std::string_view name)
{
    struct stat status;
    return stat(GetSavePath(name).c_str(), &status) == 0;
}

static bool WriteAll(int fd, std::span<const uint8_t> bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself survive a crash; a failure here loses nothing.
static void SyncFolder(const std::string& path)
{
    int fd = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

bool WriteSaveFile(std::string_view name, std::span<const uint8_t> bytes)
{
    const std::string path = GetSavePath(name);
    const std::string temporary = path + ".tmp";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

std::optional<std::vector<uint8_t>> ReadSaveFile(std::string_view name, size_t maxSize)
{
    int fd = open(GetSavePath(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::vector<uint8_t>> result;
    struct stat status;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<uint64_t>(status.st_size) <= maxSize) {
        std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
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
