/*
 * Makes real faults on disk and in the process, so that saving and loading can be tested against
 * them. DamageSave rewrites, replaces or locks one existing save, and DiskContent reads back what
 * is there for comparison. SaveWriteFault blocks writing until it is destroyed, through a resource
 * limit or through folder permissions; its FileAccessChecks member makes the permissions count
 * even for root.
 */
#include "tests/support/save_faults.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/save_files.h"
#include "engine/platform/save_folder.h"

namespace {

// Both capability numbers are below 32, so their bits lie in the first of the two data words.
constexpr uint32_t kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

std::vector<char> ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Version 3 of the interface spreads 64 capability bits over two elements, hence the array of two.
// A pid of 0 in the header means the calling thread.
bool Capabilities(__user_cap_data_struct (&data)[2], bool set)
{
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

const char* SaveDamageName(SaveDamage damage)
{
    switch (damage) {
    case SaveDamage::kGarbage: return "garbage";
    case SaveDamage::kTruncated: return "truncated";
    case SaveDamage::kEmpty: return "empty";
    case SaveDamage::kFolder: return "a folder";
    case SaveDamage::kUnreadable: return "unreadable";
    }
    return "?";
}

void DamageSave(std::string_view name, SaveDamage damage)
{
    const std::string path = GetSavePath(name);
    std::vector<char> bytes = ReadAll(path);
    // A missing file also reads as empty, so it fails here before anything is changed. The ASSERT
    // leaves only this function, not the calling test.
    ASSERT_FALSE(bytes.empty()) << path << " holds nothing to damage";
    switch (damage) {
    case SaveDamage::kGarbage:
        // The pattern is fixed, so each run damages a file alike: byte 0 becomes 0xA5 and byte 1
        // becomes 0xA5 ^ 0x1F = 0xBA.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
        WriteAll(path, bytes);
        break;
    case SaveDamage::kTruncated:
        // Rounds down: 101 bytes leave 50, and a single byte leaves an empty file.
        bytes.resize(bytes.size() / 2);
        WriteAll(path, bytes);
        break;
    case SaveDamage::kEmpty: WriteAll(path, {}); break;
    case SaveDamage::kFolder:
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        break;
    case SaveDamage::kUnreadable:
        std::filesystem::permissions(path, std::filesystem::perms::none);
        break;
    }
}

std::string DiskContent(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return "<folder>";
    if (!std::filesystem::exists(path, error))
        return "<none>";
    const std::vector<char> bytes = ReadAll(path);
    return std::string(bytes.begin(), bytes.end());
}

FileAccessChecks::FileAccessChecks()
{
    __user_cap_data_struct data[2] = {};
    if (!Capabilities(data, false))
        return;
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    // Only the effective set loses the bits. They stay in the permitted set, which is what lets
    // the destructor raise them again.
    data[0].effective &= ~kOverrides;
    EXPECT_TRUE(Capabilities(data, true)) << "the file-access capabilities could not be lowered";
}

FileAccessChecks::~FileAccessChecks()
{
    __user_cap_data_struct data[2] = {};
    if (!Capabilities(data, false))
        return;
    // The sets were read afresh above, so only the effective words are put back and the others are
    // written as they stand.
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    Capabilities(data, true);
}

const char* SaveWriteFault::Name(Kind kind)
{
    return kind == Kind::kFullDisk ? "full disk" : "read-only folder";
}

SaveWriteFault::SaveWriteFault(Kind kind) : m_kind(kind)
{
    if (m_kind == Kind::kFullDisk) {
        // A write past the limit fails with EFBIG and raises SIGXFSZ, which
        // would end the process.
        m_sigxfsz = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit none = m_limit;
        // Only the soft limit drops to 0. An unprivileged process could not raise the hard limit
        // again after lowering it.
        none.rlim_cur = 0;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    } else {
        SetFolderWrite(false);
    }
}

SaveWriteFault::~SaveWriteFault()
{
    if (m_kind == Kind::kFullDisk) {
        // The limit comes back before the signal's handler, so no write in between can raise
        // SIGXFSZ while its default action would end the process.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_sigxfsz);
    } else {
        SetFolderWrite(true);
    }
}

void SaveWriteFault::SetFolderWrite(bool writable)
{
    namespace fs = std::filesystem;
    const fs::path root = GetSaveFolder();
    // The iterator gives only what lies below the root, so the root is put in first. The folders
    // are gathered before any permission changes.
    std::vector<fs::path> folders = {root};
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; it != end; it.increment(error)) {
        if (it->is_directory(error))
            folders.push_back(it->path());
    }
    const fs::perm_options how = writable ? fs::perm_options::add : fs::perm_options::remove;
    for (const fs::path& folder : folders)
        fs::permissions(folder, fs::perms::owner_write, how, error);
}
