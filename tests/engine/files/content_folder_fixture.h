#pragma once
// A fresh working directory per test with helpers to lay out content folders,
// and a file system living for the test.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/files/file_system.h"
#include "tests/support/scratch_folder.h"

class ContentFolderTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `bytes` to `path` (relative to the working directory), creating folders.
    static void WriteFile(const std::string& path, const std::string& bytes);
    // The bytes of `name` through the file system as text ("<null>" when none),
    // released again.
    std::string Read(const std::string& name);

    std::unique_ptr<FileSystem> m_files;

private:
    ScratchFolder m_scratch{"files-test"};
};

// The bytes as text, or "<null>".
std::string AsText(const uint8_t* data, size_t size);
