/*
 * Checks the lookups into loaded tables when the wanted entry is absent: work sounds are found by
 * id with a fallback, birds by their position in the list.
 */
#include <gtest/gtest.h>

#include "tests/world/tables/table_fixture.h"
#include "world/objects/object_lookups.h"
#include "world/tables/anim_desc.h"
#include "world/tables/sound_desc.h"

namespace {

using ObjectLookups = TableFixture;

TEST_F(ObjectLookups, WorkSoundFallsBackToIdZero)
{
    // The default stands second on purpose, so the fallback must look for id 0 and cannot just
    // take the first entry.
    Write("sounds_table.xml", R"(<SoundsTable>
  <Sound id="3" name="saw"/>
  <Sound id="0" name="default"/>
</SoundsTable>)");
    Mount();
    ASSERT_TRUE(LoadSoundDescs());
    EXPECT_EQ(FindWorkSound(3)->name, "saw");
    EXPECT_EQ(FindWorkSound(9)->name, "default");
    EXPECT_EQ(FindWorkSound(0)->name, "default");

    // Loading again must replace the earlier table; a leftover id 0 would still answer here.
    // Without that entry there is no fallback, so callers have to expect null.
    Write("sounds_table.xml", R"(<SoundsTable><Sound id="3" name="saw"/></SoundsTable>)");
    Mount();
    ASSERT_TRUE(LoadSoundDescs());
    EXPECT_EQ(FindWorkSound(9), nullptr);
    EXPECT_EQ(FindWorkSound(0), nullptr);
}

TEST_F(ObjectLookups, BirdDescOutsideTheListIsNull)
{
    Write("anim_params.xml",
          R"(<DescTable><Bird name="crow" t="50"/><Bird name="gull"/></DescTable>)");
    Mount();
    ASSERT_TRUE(LoadAnimDescs());
    // Positions count from 0, so the gull is 1 and 2 is already one past the end.
    EXPECT_EQ(GetBirdDesc(1)->name, "gull");
    EXPECT_EQ(GetBirdDesc(2), nullptr);
    EXPECT_EQ(GetBirdDesc(-1), nullptr);
}

} // namespace
