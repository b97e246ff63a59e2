#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/files/file_system.h"
#include "engine/fonts/font_manager.h"
#include "tests/support/scratch_folder.h"

// A fresh "content" folder served by a file system, with empty string and
// value tables and a font manager for the icons (the string table's filter,
// as in the game). Files are written, then mounted.
class TableFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_scratch.Path() / "content");
        m_strings->SetTextFilter(ReplaceFontIconMacros);
    }

    void TearDown() override
    {
        m_fonts.reset();
        m_values.reset();
        m_strings.reset();
        m_files.reset();
    }

    void Write(const std::string& path, const std::string& text)
    {
        const std::filesystem::path file = m_scratch.Path() / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    void Remove(const std::string& path)
    {
        std::filesystem::remove(m_scratch.Path() / "content" / path);
    }

    void Mount()
    {
        m_files = std::make_unique<FileSystem>();
        m_files->Mount((m_scratch.Path() / "content").string());
    }

    ScratchFolder m_scratch{"kalverin-tables"};
    std::unique_ptr<FileSystem> m_files;
    std::unique_ptr<StringTable> m_strings = std::make_unique<StringTable>();
    std::unique_ptr<ValueTable> m_values = std::make_unique<ValueTable>();
    std::unique_ptr<FontManager> m_fonts = std::make_unique<FontManager>();
};
