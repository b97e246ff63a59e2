/*
 * Serves content files as shared, counted bytes looked up by name. GetData finds or adds an entry;
 * Hold loads it when it has no bytes, from its package or from disk, and counts the holder.
 * ReleaseData frees the bytes with the last holder, after which the next GetData reads the file
 * again. The operations on entries lock m_mutex, which is not recursive, so the private helpers
 * run with it already held and must not lock it. A non-null data pointer in an entry is also a key
 * in m_held.
 */
#include "engine/files/file_system.h"

#include <algorithm>
#include <utility>

#include "engine/files/file_system_buffer.h"
#include "engine/files/file_system_loose.h"
#include "engine/files/file_system_path.h"
#include "engine/files/package.h"
#include "engine/files/package_password.h"

FileSystem* g_fileSystem = nullptr;

// Bytes given out to holders. `owner` is the entry they were read for, or
// null once the entry has been re-read or re-registered while they were held.
struct FileSystem::HeldBytes
{
    FileBuffer buffer;
    int holders = 0;
    FileEntry* owner = nullptr;
};

FileSystem* CreateFileSystem()
{
    // The constructor sets g_fileSystem itself, so the new object's address need not be kept here.
    if (g_fileSystem == nullptr)
        new FileSystem();
    return g_fileSystem;
}

FileSystem::FileSystem() : m_password(PackagePassword())
{
    g_fileSystem = this;
}

FileSystem::~FileSystem()
{
    if (g_fileSystem == this)
        g_fileSystem = nullptr;
}

const uint8_t* FileSystem::GetData(std::string_view name, size_t* size)
{
    std::lock_guard lock(m_mutex);
    FileEntry* entry = Find(name);
    // A name with a folder part finds its base name's entry; when there is
    // none it becomes a loose entry keyed by the whole name, read from the
    // working directory only when it stays inside it.
    if (entry == nullptr && BaseName(name).size() != name.size())
        entry = Find(BaseName(name));
    if (entry == nullptr) {
        if (!IsInsidePath(name)) {
            if (size != nullptr)
                *size = 0;
            return nullptr;
        }
        // The entry stays even when no such file exists; its data remain null, so a later call
        // tries the disk again.
        entry = &AddEntry(name, name);
    }
    return Hold(*entry, size);
}

const uint8_t* FileSystem::ReloadData(std::string_view name, size_t* size)
{
    std::lock_guard lock(m_mutex);
    FileEntry* entry = Find(name);
    if (entry == nullptr)
        return nullptr;
    // Without this, Hold would hand out the old bytes again; those stay in m_held, ownerless,
    // until their holders release them.
    DetachData(*entry);
    return Hold(*entry, size);
}

void FileSystem::ReleaseData(const void* bytes)
{
    if (bytes == nullptr)
        return;
    std::lock_guard lock(m_mutex);
    const auto found = m_held.find(static_cast<const uint8_t*>(bytes));
    if (found == m_held.end())
        return;
    HeldBytes& held = *found->second;
    // Two GetData calls need two releases: the first leaves the count at 1 and returns here.
    if (--held.holders > 0)
        return;
    // An entry still pointing at these bytes must forget them before they are freed, or Hold would
    // give out a dangling pointer.
    if (held.owner != nullptr) {
        held.owner->data = nullptr;
        held.owner->size = 0;
    }
    m_held.erase(found);
}

std::vector<ListedFile> FileSystem::ListFiles(std::string_view folderPart,
                                              std::string_view suffix) const
{
    std::lock_guard lock(m_mutex);
    std::vector<ListedFile> listing;
    for (const auto& entry : m_entries) {
        if (DirName(entry->path).find(folderPart) == std::string_view::npos)
            continue;
        if (entry->path.find(suffix) == std::string::npos)
            continue;
        listing.push_back({entry->path, entry->baseName});
    }
    std::sort(listing.begin(), listing.end(),
              [](const ListedFile& a, const ListedFile& b) { return a.path < b.path; });
    return listing;
}

FileEntry* FileSystem::Find(std::string_view baseName)
{
    const auto found = m_index.find(std::string(baseName));
    return found == m_index.end() ? nullptr : found->second;
}

FileEntry& FileSystem::AddEntry(std::string_view path, std::string_view key)
{
    FileEntry* entry = Find(key);
    if (entry == nullptr) {
        m_entries.push_back(std::make_unique<FileEntry>());
        entry = m_entries.back().get();
        m_index.emplace(std::string(key), entry);
    }
    // A key registered again must not go on serving bytes read from its former path.
    DetachData(*entry);
    entry->path = path;
    entry->baseName = key;
    entry->packageIndex = 0;
    entry->packagePosition = 0;
    return *entry;
}

void FileSystem::LoadEntry(FileEntry& entry)
{
    FileBuffer buffer;
    if (entry.packageIndex > 0) {
        // Index 1 means m_packages[0], since 0 is taken by loose files.
        const size_t package = static_cast<size_t>(entry.packageIndex) - 1;
        if (package < m_packages.size())
            buffer = m_packages[package]->Read(entry.packagePosition);
    } else {
        buffer = ReadLooseFile(entry.path);
    }
    entry.data = nullptr;
    entry.size = 0;
    if (buffer.Empty())
        return;
    auto held = std::make_unique<HeldBytes>();
    // Taken before the move, which passes on ownership but leaves the bytes at the same address.
    entry.data = buffer.bytes.get();
    entry.size = buffer.size;
    held->buffer = std::move(buffer);
    held->owner = &entry;
    m_held.emplace(entry.data, std::move(held));
}

void FileSystem::DetachData(FileEntry& entry)
{
    if (entry.data == nullptr)
        return;
    m_held.at(entry.data)->owner = nullptr;
    entry.data = nullptr;
    entry.size = 0;
}

const uint8_t* FileSystem::Hold(FileEntry& entry, size_t* size)
{
    if (entry.data == nullptr)
        LoadEntry(entry);
    // A failed load leaves data null, so no holder is counted and the size given out is 0.
    if (entry.data != nullptr)
        ++m_held.at(entry.data)->holders;
    if (size != nullptr)
        *size = entry.size;
    return entry.data;
}
