/*
 * Loads small XML tables through LoadDescriptionTables and checks the records its lookup functions
 * give back. The files are written first, then mounted, then read into tables that the Find and
 * Get functions search. Most expected values are those of FixtureTables, so the two change
 * together. Much of it concerns gaps: missing attributes, repeated ids, ids out of range and
 * missing files. String tables take part too, since symbols read by the loader change how later
 * texts are read.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "tests/world/tables/fixture_tables.h"
#include "tests/world/tables/table_fixture.h"
#include "world/tables/description_tables.h"

namespace {

class DescriptionTablesTest : public TableFixture
{
protected:
    // A test that replaces or removes a table does so after this call, which would otherwise put
    // the fixture's own version back.
    void WriteFixture()
    {
        for (const auto& [file, text] : FixtureTables())
            Write(file, text);
    }

    bool LoadFixture()
    {
        WriteFixture();
        Mount();
        return LoadDescriptionTables();
    }
};

TEST_F(DescriptionTablesTest, ObjectsTakeDefaultsTenthsListsAndTextFallbacks)
{
    ASSERT_TRUE(LoadFixture());

    const ObjectDesc* both = FindResourceDesc(1);
    ASSERT_NE(both, nullptr);
    // Times are written in tenths, so time="25" gives 2.5.
    EXPECT_FLOAT_EQ(both->time, 2.5f);
    EXPECT_EQ(both->cost[0], 1);
    EXPECT_EQ(both->cost[1], 2);
    // cost="1,2" has no third number, which leaves 0. In income="x,3,4" the unreadable first entry
    // becomes 0 and the others keep their places.
    EXPECT_EQ(both->cost[2], 0);
    EXPECT_EQ(both->income[0], 0); // "x"
    EXPECT_EQ(both->income[2], 4);
    EXPECT_EQ(both->fade, 1275);
    EXPECT_EQ(*both->name, u"Both name");
    EXPECT_EQ(*both->desc, u"Both desc");

    const ObjectDesc* nameOnly = FindResourceDesc(2); // class 2: a resource
    ASSERT_NE(nameOnly, nullptr);
    EXPECT_LT(nameOnly->time, 0.0f);
    // A missing text is replaced by the other one. Equal pointers alone could mean that both are
    // missing, which the null check that follows rules out.
    EXPECT_EQ(nameOnly->desc, nameOnly->name);
    ASSERT_NE(nameOnly->name, nullptr);

    const ObjectDesc* descOnly = FindResourceDesc(3);
    ASSERT_NE(descOnly, nullptr);
    EXPECT_EQ(*descOnly->name, u"Desc only");

    const ObjectDesc* neither = FindResourceDesc(4);
    ASSERT_NE(neither, nullptr);
    EXPECT_EQ(neither->name, nullptr);
    EXPECT_EQ(neither->desc, nullptr);

    EXPECT_EQ(FindBuildingDesc(1), nullptr);
    EXPECT_EQ(FindResourceDesc(201), nullptr);
    const ObjectDesc* house = FindBuildingDesc(201); // the first of two
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->type, 2);
    EXPECT_EQ(house->value, 2);
    EXPECT_EQ(house->offs, 30);
    EXPECT_EQ(house->ani, 1);
    EXPECT_EQ(house->ret, 5);
    EXPECT_EQ(house->coll, 2);
    EXPECT_EQ(house->fade, 900);
    EXPECT_EQ(house->snd, 2);
    EXPECT_EQ(house->work, 3);
    EXPECT_EQ(house->draw, 1);
    EXPECT_EQ(house->cost[1], 10);
    EXPECT_EQ(*house->desc, u"House");
}

TEST_F(DescriptionTablesTest, WorkerTableTakesOnlyElementsInsideIt)
{
    ASSERT_TRUE(LoadFixture());

    const AnimDesc* walk = GetWorkerAnim(0, 0);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->name, "walk");
    EXPECT_EQ(walk->frames, 8);
    EXPECT_EQ(walk->columns, 4);
    EXPECT_EQ(walk->rows, 2);
    EXPECT_EQ(walk->frameTime, 60);
    EXPECT_EQ(walk->width, 48);
    EXPECT_EQ(walk->height, 48);
    // The table has 6 worker types with 8 animations each, so type 5, number 7 is its last cell.
    EXPECT_EQ(GetWorkerAnim(5, 7)->name, "corner");

    // Nothing of the out-of-range elements landed anywhere in the table.
    for (int type = 0; type < kWorkerTypes; ++type)
        for (int number = 0; number < kWorkerAnims; ++number) {
            // Cells without an element still come back as records, with an empty name; null is for
            // indices outside the table.
            const std::string& name = GetWorkerAnim(type, number)->name;
            EXPECT_TRUE(name.empty() || name == "walk" || name == "corner") << name;
        }
    EXPECT_EQ(GetWorkerAnim(6, 0), nullptr);
    EXPECT_EQ(GetWorkerAnim(0, 8), nullptr);
    EXPECT_EQ(GetWorkerAnim(-1, 0), nullptr);
}

TEST_F(DescriptionTablesTest, NamedAnimationsAndBirds)
{
    ASSERT_TRUE(LoadFixture());

    const AnimDesc* tree = FindAnimDesc("tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->frames, 0); // the first of two
    // With l="0" the count comes from the grid, 3 columns by 2 rows.
    EXPECT_EQ(tree->FrameCount(), 6);
    EXPECT_EQ(FindAnimDesc("Tree"), nullptr);

    const AnimDesc* flat = FindAnimDesc("flat");
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->CellColumns(), 1);
    EXPECT_EQ(flat->CellRows(), 1);
    EXPECT_EQ(flat->FrameCount(), 1);

    AnimDesc huge;
    // The product is 10,000,000,000, beyond what a 32-bit int holds, so the count stops at
    // INT_MAX.
    huge.columns = 100000;
    huge.rows = 100000;
    EXPECT_EQ(huge.FrameCount(), INT_MAX) << "no overflow";

    ASSERT_EQ(GetBirdAnims().size(), 2u);
    EXPECT_EQ(GetBirdAnims()[1].name, "bird_b");
    EXPECT_EQ(GetBirdAnims()[1].frameTime, 60);
}

TEST_F(DescriptionTablesTest, ListsFindTheFirstOfAnIdAndMapsKeepTheLast)
{
    ASSERT_TRUE(LoadFixture());

    EXPECT_EQ(FindDialogPicture(1)->name, "hero");
    EXPECT_EQ(FindDialogPicture(2)->name, "elder");
    EXPECT_EQ(FindDialogPicture(3), nullptr);

    const SoundDesc* chop = FindSoundDesc(1);
    ASSERT_NE(chop, nullptr);
    EXPECT_EQ(chop->name, "chop");
    EXPECT_EQ(chop->loop, kSoundOnFrame);
    EXPECT_EQ(chop->frame, 3);
    EXPECT_EQ(FindSoundDesc(2)->loop, kSoundOnce);

    // Here the later element wins, and as a whole: it has no x, so x is 0 and not the 12 of the
    // first.
    const ObjectParticles* smoke = FindObjectParticles("house");
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->par, "smoke_late");
    EXPECT_FLOAT_EQ(smoke->x, 0.0f);

    const ParticleInfo* sparkle = FindParticleInfo(1);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->effect, "sparkle_late");
    EXPECT_EQ(FindParticleInfo(2), nullptr);

    const SelectorInfo* selector = FindSelectorInfo("tree");
    ASSERT_NE(selector, nullptr);
    EXPECT_FLOAT_EQ(selector->x, 2.0f);
    EXPECT_FLOAT_EQ(selector->y, -12.0f);
    EXPECT_FLOAT_EQ(selector->w, 90.0f);
    EXPECT_FLOAT_EQ(selector->unused, 0.0f);
    EXPECT_EQ(FindSelectorInfo("house"), nullptr);

    const BriefingInfo* house = FindBriefingInfo("house");
    ASSERT_NE(house, nullptr);
    EXPECT_FLOAT_EQ(house->h, 80.0f);
    EXPECT_EQ(GetBriefingSubstitute("house"), "house_brief");
    EXPECT_FLOAT_EQ(FindBriefingInfo("tree")->w, 64.0f);
    EXPECT_EQ(GetBriefingSubstitute("tree"), "");
}

TEST_F(DescriptionTablesTest, BonusesKeepTenSecondsUnlessTheirElementSaysOtherwise)
{
    ASSERT_TRUE(LoadFixture());

    const BonusInfo* run = GetBonusInfo(0);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->pic, "run");
    EXPECT_EQ(run->sound, "run_snd");
    EXPECT_EQ(run->desc, u"Schneller laufen");
    EXPECT_EQ(run->time, 20);
    EXPECT_EQ(run->level, 1);
    // The default belongs to slots that no element touched. An element that lacks the time
    // overwrites it with 0.
    EXPECT_EQ(GetBonusInfo(1)->time, kDefaultBonusTime); // no element
    EXPECT_EQ(GetBonusInfo(2)->time, 0);                 // element without "time"
    // Ids 7 and -1 lie outside the six slots; their pic would show here if either had landed in
    // one.
    for (int i = 0; i < kBonusCount; ++i)
        EXPECT_NE(GetBonusInfo(i)->pic, "ignored");
    EXPECT_EQ(GetBonusInfo(6), nullptr);
}

struct SlotCase
{
    const char* id;
    int slot;
};

TEST(HelperSlotTest, IdsFillSlotsByPrefixAndSuffix)
{
    // The prefix must open the id, as my_selector shows, but what follows it is free. The second
    // part may stand anywhere after the prefix: respawnx_sec_y still counts as the second respawn
    // helper.
    const SlotCase cases[] = {
        {"respawn", kHelperRespawn},
        {"respawn_2", kHelperRespawn},
        {"respawn_sec", kHelperRespawnSecond},
        {"respawnx_sec_y", kHelperRespawnSecond},
        {"queue", kHelperQueue},
        {"selector", kHelperSelector},
        {"selectorfoo", kHelperSelector},
        {"selector_bld", kHelperSelector + 1},
        {"selector_kal", kHelperSelector + 2},
        {"selector_med", kHelperSelector + 3},
        {"selector_peg", kHelperSelector + 4},
        {"selector_cer", kHelperSelector + 5},
        {"selector_x_cyc", kHelperSelector + 6},
        {"selector_cyc_bld", kHelperSelector + 1}, // tested in suffix order
        {"objective", kHelperObjective},
        {"banner", -1},
        {"my_selector", -1},
        {"", -1},
    };
    for (const SlotCase& c : cases)
        EXPECT_EQ(HelperSlotForId(c.id), c.slot) << c.id;
}

TEST_F(DescriptionTablesTest, HelpersFillTheirSlotsWithTheLaterElementWinning)
{
    ASSERT_TRUE(LoadFixture());

    const HelperDesc* respawn = GetHelper(kHelperRespawn);
    ASSERT_NE(respawn, nullptr);
    EXPECT_EQ(respawn->texture, "helper_respawn");
    EXPECT_TRUE(respawn->hasSprite);
    EXPECT_EQ(respawn->columns, 4);
    EXPECT_EQ(respawn->rows, 2);
    EXPECT_EQ(respawn->frameTime, 80);
    EXPECT_FLOAT_EQ(respawn->width, 48.0f);
    EXPECT_FLOAT_EQ(respawn->height, 40.0f);
    EXPECT_FALSE(respawn->scale);

    const HelperDesc* second = GetHelper(kHelperRespawnSecond);
    ASSERT_NE(second, nullptr);
    // respawn_sec gives just its id and texture, so these are the defaults: a 3 by 3 grid, a frame
    // time of 100 and a width of 64.
    EXPECT_EQ(second->columns, 3);
    EXPECT_EQ(second->rows, 3);
    EXPECT_EQ(second->frameTime, 100);
    EXPECT_FLOAT_EQ(second->width, 64.0f);

    const HelperDesc* general = GetSelectorHelper(0);
    ASSERT_NE(general, nullptr);
    EXPECT_FALSE(general->hasSprite);
    // The period comes from the speed attribute; sel_type5 below has none and gets 100.
    EXPECT_EQ(general->period, 150);
    EXPECT_TRUE(general->scale);
    EXPECT_EQ(GetSelectorHelper(6)->texture, "sel_type5");
    EXPECT_EQ(GetSelectorHelper(6)->period, 100);
    EXPECT_EQ(GetSelectorHelper(7), nullptr);
    EXPECT_EQ(GetHelper(kHelperQueue), nullptr);
    EXPECT_EQ(GetHelper(kHelperObjective), nullptr);

    FreeHelperObjects();
    EXPECT_EQ(GetHelper(kHelperRespawn), nullptr);
}

// Load order decides: only tables loaded after the symbols carry icon codes.
TEST_F(DescriptionTablesTest, SymbolsBecomeIconCodesOnlyInStringTablesLoadedAfterThem)
{
    Write("strings.xml",
          R"(<StringTable><String name="early" value="%GOLD% and %WOOD%"/></StringTable>)");
    Write("story.xml",
          R"(<StringTable><String name="late" value="x%FOOD%%UNKNOWN%"/></StringTable>)");
    WriteFixture();
    Mount();
    // This table is read before the symbols are known and keeps its markers as plain text; "story"
    // is read after them and gets codes.
    ASSERT_TRUE(m_strings->Load("strings"));
    ASSERT_TRUE(LoadDescriptionTables());
    ASSERT_TRUE(m_strings->Load("story"));

    // Codes follow the order of the Symbol elements, starting from 1: food 1, wood 2, gold 3.
    EXPECT_EQ(m_fonts->GetIconCode("food"), 1);
    EXPECT_EQ(m_fonts->GetIconCode("gold"), 3);
    EXPECT_EQ(m_strings->GetByAsciiKey("early"), u"%GOLD% and %WOOD%");
    // %FOOD% matches the symbol food despite its case; a marker with no symbol stays as it is.
    EXPECT_EQ(m_strings->GetByAsciiKey("late"), std::u16string(u"x\x01%UNKNOWN%"));
    // "objects_names", read before the symbols by the descriptions.
    EXPECT_EQ(*FindResourceDesc(2)->name, u"Name only %FOOD%");
}

TEST_F(DescriptionTablesTest, OnlyThirtyOneSymbolsAreIcons)
{
    WriteFixture();
    std::string symbols = "<SymbolTable>";
    // 33 symbols are two more than there are codes. Codes 1 to 31 lie below the space character,
    // 32, and 32 is also what GetIconCode gives for a name without an icon.
    for (int i = 1; i <= 33; ++i)
        symbols += "<Symbol name=\"s" + std::to_string(i) + "\"/>";
    Write("symbols.xml", symbols + "</SymbolTable>");
    Write("story.xml", R"(<StringTable><String name="t" value="%S31%%S32%"/></StringTable>)");
    Mount();
    ASSERT_TRUE(LoadDescriptionTables());
    ASSERT_TRUE(m_strings->Load("story"));

    EXPECT_EQ(m_fonts->GetIconCode("s3"), 3);
    EXPECT_EQ(m_fonts->GetIconCode("s31"), 31);
    EXPECT_EQ(m_fonts->GetIconCode("s32"), 32); // none
    EXPECT_EQ(m_fonts->GetIconCode("s33"), 32);
    EXPECT_EQ(m_strings->GetByAsciiKey("t"), std::u16string(u"\x1f%S32%"));
}

TEST_F(DescriptionTablesTest, ANamelessSymbolKeepsItsCodeAndLeavesPercentSignsAlone)
{
    WriteFixture();
    // The first symbol has no name but uses up code 1, so wood gets 2. A marker built from the
    // empty name would be %%, which must not match the %% in the text.
    Write("symbols.xml", R"(<SymbolTable><Symbol/><Symbol name="wood"/></SymbolTable>)");
    Write("story.xml", R"(<StringTable><String name="t" value="50%% %WOOD%"/></StringTable>)");
    Mount();
    ASSERT_TRUE(LoadDescriptionTables());
    ASSERT_TRUE(m_strings->Load("story"));
    EXPECT_EQ(m_fonts->GetIconCode("wood"), 2);
    EXPECT_EQ(m_strings->GetByAsciiKey("t"), std::u16string(u"50%% \x02"));
}

TEST_F(DescriptionTablesTest, OptionalTablesMayBeMissing)
{
    WriteFixture();
    // Without these files the load still succeeds and their lookups find nothing. Bonuses come
    // from a required table, so slot 0 is there.
    for (const char* file :
         {"symbols.xml", "dialog_pictures.xml", "objects_particles.xml", "particles_info.xml",
          "selector_info.xml", "briefing_info.xml", "helpers_desc.xml"})
        Remove(file);
    Mount();
    ASSERT_TRUE(LoadDescriptionTables());
    EXPECT_EQ(FindDialogPicture(1), nullptr);
    EXPECT_EQ(FindObjectParticles("house"), nullptr);
    EXPECT_EQ(GetHelper(kHelperRespawn), nullptr);
    EXPECT_EQ(m_fonts->GetIconCode("food"), 32);
    EXPECT_NE(GetBonusInfo(0), nullptr);
}

// Which tables hold their records after the load failed at `file`: the
// ones read before it, and not the failing one.
struct RequiredCase
{
    const char* file;
    // Also the index of the failing table: without anim_params.xml it is 1, so objects are held
    // and animations are not.
    int tablesRead; // objects, animations, sounds, bonuses
};

TEST_F(DescriptionTablesTest, AMissingRequiredTableFailsAndKeepsWhatWasRead)
{
    const RequiredCase cases[] = {
        {"objects_names.xml", 0}, {"objects_params.xml", 0}, {"anim_params.xml", 1},
        {"sounds_table.xml", 2},  {"bonus_params.xml", 3},
    };
    for (const RequiredCase& c : cases) {
        SCOPED_TRACE(c.file);
        // Written afresh each round, which brings back the file removed in the round before.
        WriteFixture();
        Remove(c.file);
        Mount();
        EXPECT_FALSE(LoadDescriptionTables());
        // Bonus slots exist even when their table was not read, so the pic is compared and not the
        // pointer.
        const bool held[] = {FindBuildingDesc(201) != nullptr, FindAnimDesc("tree") != nullptr,
                             FindSoundDesc(1) != nullptr, GetBonusInfo(0)->pic == "run"};
        // The failing table itself is included and must be empty; tables after it are not checked.
        for (int table = 0; table <= c.tablesRead && table < 4; ++table)
            EXPECT_EQ(held[table], table < c.tablesRead) << "table " << table;
    }
}

} // namespace
