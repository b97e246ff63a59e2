#pragma once
// Packing a test folder into "<folder>.pak" with Info-ZIP's zip or with the
// pack tool's writer.

#include <string>

enum class PackMaker
{
    kInfoZip,
    kPackWriter
};
enum class PackMethod
{
    kDeflate,
    kStore
};

// Packs `folder` (relative to the working directory) with `password`.
void MakePackage(const std::string& folder, const std::string& password,
                 PackMaker maker = PackMaker::kPackWriter,
                 PackMethod method = PackMethod::kDeflate);
