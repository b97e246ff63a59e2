#pragma once
// A content package: a ZIP archive whose entries are all encrypted with the
// traditional ZIP password cipher. Not thread-safe; the file system
// serialises its use.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/file_system_buffer.h"
#include "engine/files/zip_handles.h"

class Package
{
public:
    struct Entry
    {
        std::string name; // the path inside the archive, "/"-separated
        uint64_t index;   // the position in the archive's directory
    };

    // Null when the file is missing or is not a readable ZIP archive.
    static std::unique_ptr<Package> Open(const std::string& path, std::string password);
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    // Every file entry in directory order; folder entries (ending in "/") are
    // left out.
    std::vector<Entry> Entries() const;

    // The entry's bytes; empty when it is not encrypted with the traditional
    // cipher, the password is wrong, its data are damaged (CRC or size do not
    // match), it is empty, or the directory claims more bytes than its data
    // can hold (a compressed size beyond the file, or an expansion beyond
    // deflate's limit).
    FileBuffer Read(uint64_t index) const;

private:
    Package(ZipArchive archive, std::string path, std::string password, uint64_t fileSize);
    // Logs why entry `index` is treated as missing; returns the empty buffer.
    FileBuffer Drop(uint64_t index, const char* reason) const;

    ZipArchive m_archive;
    std::string m_path;
    std::string m_password;
    uint64_t m_fileSize;
};
