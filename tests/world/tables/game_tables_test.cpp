/*
 * Writes small tables into a scratch content folder, loads them with LoadGameTables and reads the
 * results back through the value table, the string table and the icon codes. One test covers a
 * full load. The other takes one file away at a time and checks a result of the table that
 * follows, so it fails if the load goes on past an error.
 */
#include <gtest/gtest.h>

#include "tests/world/tables/fixture_tables.h"
#include "tests/world/tables/table_fixture.h"
#include "world/tables/game_tables.h"

namespace {

class GameTablesTest : public TableFixture
{
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        for (const auto& [file, text] : FixtureTables())
            Write(file, text);
        Write("costs.xml",
              R"(<ValueTable><Value name="ct_crystals_ep1_level_1" value="10"/></ValueTable>)");
        Write("interface.xml",
              R"(<ValueTable><Value name="if_splash_circle_w" value="64"/></ValueTable>)");
        Write("story.xml", R"(<StringTable><String name="intro" value="%WOOD%!"/></StringTable>)");
    }
};

TEST_F(GameTablesTest, LoadsDescriptionsValuesStoryAndResourceIcons)
{
    Mount();
    ASSERT_TRUE(LoadGameTables());
    EXPECT_EQ(m_values->GetInt("ct_crystals_ep1_level_1", 0), 10);
    EXPECT_EQ(m_values->GetInt("if_splash_circle_w", 0), 64);
    // The fixture's text filter turns %WOOD% into the single character 2, the same code as
    // resource 1 has below.
    EXPECT_EQ(m_strings->GetByAsciiKey("intro"), std::u16string(u"\x02!"));
    EXPECT_EQ(GetResourceIconCode(0), 1);
    EXPECT_EQ(GetResourceIconCode(1), 2);
    EXPECT_EQ(GetResourceIconCode(2), 3);
    EXPECT_EQ(GetResourceIconCode(3), 32);
}

TEST_F(GameTablesTest, StopsAtTheFirstTableThatFails)
{
    const auto allWritten = FixtureTables();
    // In this order, each failure leaves the next table unread.
    Remove("bonus_params.xml");
    Mount();
    EXPECT_FALSE(LoadGameTables());
    // Getting the fallback -1 back shows that costs.xml, although present, was not read.
    EXPECT_EQ(m_values->GetInt("ct_crystals_ep1_level_1", -1), -1);

    Write("bonus_params.xml", allWritten.at("bonus_params.xml"));
    Remove("costs.xml");
    Mount();
    EXPECT_FALSE(LoadGameTables());
    EXPECT_EQ(m_values->GetInt("if_splash_circle_w", -1), -1);

    Write("costs.xml", "<ValueTable/>");
    Remove("interface.xml");
    Mount();
    EXPECT_FALSE(LoadGameTables());
    EXPECT_TRUE(m_strings->GetByAsciiKey("intro").empty());

    Write("interface.xml", "<ValueTable/>");
    Remove("story.xml");
    Mount();
    EXPECT_FALSE(LoadGameTables());
    // 32 is also what index 3 gives after a full load, so no icon code has been set here.
    EXPECT_EQ(GetResourceIconCode(0), 32);
}

} // namespace
