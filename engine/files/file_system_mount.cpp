/*
 * Fills the file system's index from a folder and from the package beside it.
 */
#include <utility>

#include "engine/files/file_system.h"
#include "engine/files/file_system_path.h"
#include "engine/files/file_system_walk.h"
#include "engine/files/package.h"

void FileSystem::Mount(const std::string& folder)
{
    std::lock_guard lock(m_mutex);
    // The folder goes first, so a package entry replaces a loose file with the same base name.
    ScanFolder(folder + "/");
    AddPack(folder + ".pak");
}

void FileSystem::ScanFolder(const std::string& dir)
{
    for (const std::string& path : ListContentFiles(dir))
        AddEntry(path, BaseName(path));
}

void FileSystem::AddPack(const std::string& path)
{
    std::unique_ptr<Package> package = Package::Open(path, m_password);
    if (package == nullptr)
        return;
    // Listed before the move below, which leaves the local pointer null.
    const std::vector<Package::Entry> entries = package->Entries();
    m_packages.push_back(std::move(package));
    // Counted after the push, so the first package gets 1 and 0 stays free for loose files.
    const auto packageIndex = static_cast<int32_t>(m_packages.size());
    for (const Package::Entry& item : entries) {
        FileEntry& entry = AddEntry(item.name, BaseName(item.name));
        // AddEntry has just reset both fields to those of a loose file, so they are set after it.
        entry.packageIndex = packageIndex;
        entry.packagePosition = item.index;
    }
}
