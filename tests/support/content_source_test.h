#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/string_table.h"
#include "engine/files/file_system.h"

// The demo content's sources as the file system, with these string tables
// loaded in order; for tests of the layouts and texts the content ships.
// The including target defines KALVERIN_CONTENT_SOURCE_DIR.
class ContentSourceTest : public testing::Test
{
protected:
    explicit ContentSourceTest(std::initializer_list<std::string_view> stringTables)
        : m_tables(stringTables)
    {}

    void SetUp() override
    {
        CreateFileSystem();
        g_fileSystem->Mount(KALVERIN_CONTENT_SOURCE_DIR);
        CreateStringTable();
        for (std::string_view table : m_tables)
            ASSERT_TRUE(g_stringTable->Load(table)) << table;
    }

    void TearDown() override
    {
        delete g_stringTable;
        delete g_fileSystem;
    }

private:
    std::vector<std::string_view> m_tables;
};
