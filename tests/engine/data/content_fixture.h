#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/files/file_system.h"
#include "tests/support/scratch_folder.h"

// A fresh working directory with a mounted "content" folder.
class ContentTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file under content/ and mounts the folder again.
    void AddContent(const std::string& path, const std::string& text);

    std::unique_ptr<FileSystem> m_files;

private:
    ScratchFolder m_scratch{"kalverin-data"};
};

// Selects a locale whose decimal mark is a comma for the numeric category,
// restored on destruction; Active() is false when none is installed.
class CommaDecimalLocale
{
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    bool Active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};
