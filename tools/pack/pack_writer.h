#pragma once
// Writing a content package: a ZIP archive of a folder's files, every entry
// encrypted with the traditional ZIP password cipher.

#include <string>

struct PackOptions
{
    bool store = false; // store entries instead of deflating them
};

// Packs every file under `folder` into `output` (replaced as a whole), named
// by its path below the folder with "/" separators, in the order the file
// system registers loose files; no folder entries, dot-names left out. A
// folder without files leaves no package. Returns false with a message in
// `error` on failure.
bool WritePackage(const std::string& folder, const std::string& output, const std::string& password,
                  const PackOptions& options, std::string* error);
