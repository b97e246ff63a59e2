#pragma once
// Damaged save files and saves that cannot be written, made for real on disk.

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <string_view>

// Ways a save file is found damaged.
enum class SaveDamage
{
    kGarbage,
    kTruncated,
    kEmpty,
    kFolder,
    kUnreadable
};
inline constexpr SaveDamage kSaveDamages[] = {SaveDamage::kGarbage, SaveDamage::kTruncated,
                                              SaveDamage::kEmpty, SaveDamage::kFolder,
                                              SaveDamage::kUnreadable};
const char* SaveDamageName(SaveDamage damage);

// Damages the existing file of the save name: random bytes, its first half,
// no bytes, a folder in its place, or its bytes without read permission
// (which holds for root only under FileAccessChecks).
void DamageSave(std::string_view name, SaveDamage damage);

// A file's bytes, "<folder>" for a folder, "<none>" when nothing is there;
// read past the permission bits when the process may.
std::string DiskContent(const std::string& path);

// While it lives, permission bits hold for this process even when it runs
// as root: the capabilities that override them are lowered, then raised
// again.
class FileAccessChecks
{
public:
    FileAccessChecks();
    ~FileAccessChecks();
    FileAccessChecks(const FileAccessChecks&) = delete;
    FileAccessChecks& operator=(const FileAccessChecks&) = delete;

private:
    uint32_t m_effective[2] = {};
};

// While it lives, no save can be written: kFullDisk makes every write into
// a file fail as a full disk does (the file-size limit is 0);
// kReadOnlyFolder takes the owner's write permission off the save folder
// and every folder in it.
class SaveWriteFault
{
public:
    enum class Kind
    {
        kFullDisk,
        kReadOnlyFolder
    };
    static constexpr Kind kKinds[] = {Kind::kFullDisk, Kind::kReadOnlyFolder};
    static const char* Name(Kind kind);

    explicit SaveWriteFault(Kind kind);
    ~SaveWriteFault();
    SaveWriteFault(const SaveWriteFault&) = delete;
    SaveWriteFault& operator=(const SaveWriteFault&) = delete;

private:
    void SetFolderWrite(bool writable);

    Kind m_kind;
    rlimit m_limit = {};
    void (*m_sigxfsz)(int) = SIG_DFL;
    FileAccessChecks m_checks;
};
