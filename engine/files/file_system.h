#pragma once
// Content files by base name: loose files under mounted folders and entries
// of each folder's password-protected package ("<folder>.pak").
//
// Every public operation is atomic (one lock). Data are held per entry with
// a holder count: each GetData/ReloadData that returns bytes adds a holder,
// each ReleaseData removes one, and the bytes are freed when the last holder
// gives them back. The bytes are followed by two zero bytes not counted in
// the size.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Package;

// One content file known by its base name.
struct FileEntry
{
    std::string path;              // loose: "content/textures/x.png"; package: "textures/x.png"
    std::string baseName;          // the lookup key, byte for byte (the whole name for an
                                   // unknown name with a folder part asked for directly)
    int32_t packageIndex = 0;      // 0: loose file; k: the k-th opened package
    uint64_t packagePosition = 0;  // the entry's index in its package
    const uint8_t* data = nullptr; // held bytes, or null
    size_t size = 0;               // byte count of the held bytes; 0 while none
};

// One line of a listing: copies, so a listing stays valid after later calls.
struct ListedFile
{
    std::string path;
    std::string baseName;
};

class FileSystem
{
public:
    FileSystem();
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // Registers "<folder>/" (recursively) and then "<folder>.pak".
    void Mount(const std::string& folder);

    // The file's bytes (null when missing or unreadable), held until released.
    // A name with no entry is tried as a path from the working directory,
    // unless it is absolute or has a ".." part (null, size 0).
    const uint8_t* GetData(std::string_view name, size_t* size = nullptr);
    // Like GetData for a known base name only, always reading anew; other
    // holders of the previous bytes keep them. Unknown name: null, size untouched.
    const uint8_t* ReloadData(std::string_view name, size_t* size = nullptr);
    // Gives back bytes from GetData/ReloadData; unknown pointers are ignored.
    void ReleaseData(const void* bytes);

    // Entries whose folder part contains `folderPart` and whose path contains
    // `suffix`, sorted by path byte-wise.
    std::vector<ListedFile> ListFiles(std::string_view folderPart, std::string_view suffix) const;

private:
    struct HeldBytes;

    FileEntry* Find(std::string_view baseName);
    // Registers `path` under `key` (its base name when mounting); the last
    // registration of a key wins. Held bytes stay with their holders.
    FileEntry& AddEntry(std::string_view path, std::string_view key);
    void ScanFolder(const std::string& dir);
    void AddPack(const std::string& path);
    void LoadEntry(FileEntry& entry);
    void DetachData(FileEntry& entry);
    const uint8_t* Hold(FileEntry& entry, size_t* size);

    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<FileEntry>> m_entries;   // in order of first registration
    std::unordered_map<std::string, FileEntry*> m_index; // base name -> entry
    std::vector<std::unique_ptr<Package>> m_packages;    // in opening order
    std::unordered_map<const uint8_t*, std::unique_ptr<HeldBytes>> m_held;
    std::string m_password; // read once at construction
};

extern FileSystem* g_fileSystem;

// Creates the file system when there is none; returns g_fileSystem.
FileSystem* CreateFileSystem();
