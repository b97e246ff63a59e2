#pragma once
// Owning handles of libzip's archives and entry files, for callers that
// need not see the library's header.

#include <memory>

struct zip;
struct zip_file;

// Frees an archive without writing it.
struct ZipDiscard
{
    void operator()(zip* archive) const;
};

// Closes an entry opened for reading.
struct ZipFileClose
{
    void operator()(zip_file* file) const;
};

using ZipArchive = std::unique_ptr<zip, ZipDiscard>;
using ZipFile = std::unique_ptr<zip_file, ZipFileClose>;
