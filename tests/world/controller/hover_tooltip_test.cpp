// Tooltip texts of resources and buildings: costs in colour, what is
// short, yields, what a target becomes, states and the objective prefix.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/tables/table_fixture.h"
#include "world/controller/object_tooltip.h"
#include "world/objects/level_object.h"
#include "world/tables/game_tables.h"
#include "world/tables/object_desc.h"

namespace {

// Icons: food 1, wood 2, gold 3, res 4, worker 5.
class HoverTooltipTest : public TableFixture
{
protected:
    // The strings must be written and mounted before they can be loaded, and the icons registered
    // before LoadResourceIcons looks them up by name. Icon ids run from 1 to 5 and appear in the
    // texts as the characters with those codes, so \x02 is wood.
    void SetUp() override
    {
        TableFixture::SetUp();
        Write("strings.xml", R"(<StringTable>
  <String name="you_need" value="Need"/>
  <String name="res_needed" value="Short"/>
  <String name="income" value="Yield"/>
  <String name="willbe" value="Becomes"/>
  <String name="objective" value="Goal"/>
  <String name="processing" value="Busy"/>
  <String name="indestructible" value="Solid"/>
  <String name="increase_speed" value="Faster"/>
  <String name="max_stack" value="Holds"/>
  <String name="income_per" value="Per period"/>
  <String name="now_building" value="Making"/>
  <String name="upgrade" value="Upgrade"/>
  <String name="build" value="Build"/>
</StringTable>)");
        Mount();
        ASSERT_TRUE(m_strings->Load("strings"));
        const char* icons[] = {"food", "wood", "gold", "res", "worker"};
        for (int i = 0; i < 5; ++i)
            m_fonts->RegisterIcon(i + 1, icons[i]);
        LoadResourceIcons();
    }

    void TearDown() override
    {
        // The icons are looked up again with the fonts gone, so that the ids found for this test
        // do not stay behind for the next one.
        m_fonts.reset();
        LoadResourceIcons();
        TableFixture::TearDown();
    }

    // An object of the class with its own description.
    LevelObject& Make(ObjectClass kind, std::u16string name, uint32_t flags = 0)
    {
        // Objects, descriptions and names are each held through a pointer of their own. The
        // references handed out, and the links between them, stay valid when a later call makes
        // the vectors grow.
        auto& object = m_objects.emplace_back(std::make_unique<LevelObject>());
        auto& desc = m_descs.emplace_back(std::make_unique<ObjectDesc>());
        auto& text = m_names.emplace_back(std::make_unique<std::u16string>(std::move(name)));
        desc->name = text.get();
        object->description = desc.get();
        object->objectClass = kind;
        object->flags = flags;
        return *object;
    }
    static ObjectDesc& Desc(LevelObject& object)
    {
        // Objects see their description as constant. Casting that away is allowed here because
        // Make created the description as a changeable object, so use this only on objects that
        // came from Make.
        return const_cast<ObjectDesc&>(*object.description);
    }

    ObjectTooltip tooltip;
    // The stock starts empty, and 50 is the number that a storage shows as what it holds.
    TooltipStock stock{{0, 0, 0}, 0, 50};
    std::vector<std::unique_ptr<LevelObject>> m_objects;
    std::vector<std::unique_ptr<ObjectDesc>> m_descs;
    std::vector<std::unique_ptr<std::u16string>> m_names;
};

// In the expected texts a backslash parts the lines, and ^ with one character sets the style of
// what follows. So ^05 is a 5 in colour 0, used for a cost that is met, and ^65 a 5 in colour 6,
// used for one that is not.
TEST_F(HoverTooltipTest, ResourceTexts)
{
    struct Case
    {
        const char* name;
        std::array<int, 3> cost;
        std::array<int, 3> stock;
        uint32_t flags;
        float time;
        int type;
        std::u16string expected;
    };
    // The shortage line gives cost minus stock for what is lacking: 5 - 3 = 2, and 5 - 1 = 4 where
    // the food is covered. The yield is 3 throughout, income 2 plus 1 extra per delivery. A busy
    // target drops costs and shortage but keeps its yield, and a negative time leaves only the
    // word for indestructible.
    const Case cases[] = {
        {"affordable",
         {0, 5, 0},
         {0, 9, 0},
         0,
         2.0f,
         0,
         u"^s^9Tree\\Need: ^05 \x02\\Yield: ^73 \x01"},
        {"short of wood",
         {0, 5, 0},
         {0, 3, 0},
         0,
         2.0f,
         0,
         u"^s^9Tree\\Need: ^65 \x02\\^6Short: 2 \x02\\Yield: ^73 \x01"},
        {"one of two short",
         {4, 5, 0},
         {4, 1, 0},
         0,
         2.0f,
         0,
         u"^s^9Tree\\Need: ^04 \x01 ^65 \x02\\^6Short: 4 \x02\\Yield: ^73 \x01"},
        {"busy",
         {0, 5, 0},
         {0, 3, 0},
         kFlagAssigned,
         2.0f,
         0,
         u"^s^9Tree\\^8Busy\\Yield: ^73 \x01"},
        {"indestructible", {0, 5, 0}, {0, 3, 0}, 0, -1.0f, 0, u"^s^9Tree\\Solid"},
        {"speed", {0, 0, 0}, {0, 0, 0}, 0, 2.0f, 4, u"^s^9Tree\\^7Faster\\Yield: ^73 \x01"},
        {"objective",
         {0, 0, 0},
         {0, 0, 0},
         kFlagQuest,
         2.0f,
         0,
         u"^s^8Goal:\\^s^9Tree\\Yield: ^73 \x01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelObject& tree = Make(ObjectClass::Respawning, u"Tree", c.flags);
        ObjectDesc& desc = Desc(tree);
        // A new object is made for every row, so only the stock has to be set again by hand.
        std::copy(c.cost.begin(), c.cost.end(), desc.cost);
        desc.income[0] = 2;
        desc.time = c.time;
        desc.type = c.type;
        stock.resources = c.stock;
        stock.deliveryExtra = 1;
        EXPECT_EQ(tooltip.Resource(tree, stock), c.expected);
    }
}

TEST_F(HoverTooltipTest, AResourceLeadingToABuildingTellsWhatItBecomesAndItsObjective)
{
    LevelObject& ruin = Make(ObjectClass::Respawning, u"Ruin");
    LevelObject& mill = Make(ObjectClass::Building, u"Mill");
    // Index 2 is gold, which the text shows as icon 3. The income of the first link tells what the
    // ruin becomes, while the objective is found one link further on, so the search does not stop
    // at the mill.
    Desc(mill).income[2] = 1;
    LevelObject& goal = Make(ObjectClass::Building, u"Goal", kFlagQuest);
    ruin.linkedObject = &mill;
    mill.linkedObject = &goal;
    EXPECT_EQ(tooltip.Resource(ruin, stock), u"^s^8Goal:\\^s^9Ruin\\Becomes: ^71\x03");
}

TEST_F(HoverTooltipTest, BuildingTexts)
{
    // A finished storage at upgrade level 3 and a workers' house.
    LevelObject& store = Make(ObjectClass::Building, u"Store");
    // Subclass 13 is upgrade level 3 and appears as +3 with the general resource icon. The
    // description's type picks the lines: 1 gives what the storage holds, and 2 gives the number
    // of workers from the value.
    store.subclass = 13;
    Desc(store).type = 1;
    EXPECT_EQ(tooltip.Building(store, stock), u"^s^9Store\\^7Holds: 50\\^7+3 \x04");
    LevelObject& hut = Make(ObjectClass::Building, u"Hut");
    Desc(hut).type = 2;
    Desc(hut).value = 2;
    EXPECT_EQ(tooltip.Building(hut, stock), u"^s^9Hut\\^72 \x05");
    LevelObject& farm = Make(ObjectClass::Building, u"Farm", kFlagQuest);
    Desc(farm).income[0] = 2;
    Desc(farm).income[1] = 1;
    // All incomes share one line in the order of the resources. The objective prefix of a building
    // uses colour 4, where a resource uses 8.
    EXPECT_EQ(tooltip.Building(farm, stock), u"^s^4Goal:\\^s^9Farm\\Per period: ^72\x01 1\x02");
}

TEST_F(HoverTooltipTest, ASiteListsItsCostsAndWhatItBecomesAndABuildingSiteInWorkItsName)
{
    LevelObject& site = Make(ObjectClass::Building, u"Lot");
    site.subclass = 10;
    Desc(site).cost[0] = 3;
    Desc(site).cost[1] = 4;
    // The waypoint between the site and the store has no text of its own. The tooltip must pass
    // over it to reach the building that the site turns into.
    LevelObject& link = Make(ObjectClass::Waypoint, u"");
    LevelObject& store = Make(ObjectClass::Building, u"Big store");
    Desc(store).type = 1;
    Desc(store).income[1] = 1;
    site.linkedObject = &link;
    link.linkedObject = &store;
    // Food 3 covers its cost of 3, so equal counts as enough, while wood lacks 4 - 1 = 3. The
    // shortage line therefore names wood alone.
    stock.resources = {3, 1, 0};
    EXPECT_EQ(tooltip.Building(site, stock),
              u"^s^9Lot\\Build: ^03 \x01, ^64 \x02\\^6Short: 3 \x02\\Becomes: ^71\x02 +1 \x04");
    // The subclass chooses the word and the level: 10 builds the first one and shows +1, 12
    // upgrades to the third and shows +3. With plenty in stock the shortage line is gone.
    site.subclass = 12;
    stock.resources = {9, 9, 0};
    EXPECT_EQ(tooltip.Building(site, stock),
              u"^s^9Lot\\Upgrade: ^03 \x01, ^04 \x02\\Becomes: ^71\x02 +3 \x04");
    // While work goes on the text is just the name of the coming building. Costs, style codes and
    // the site's own name are left out.
    site.flags |= kFlagAssigned;
    EXPECT_EQ(tooltip.Building(site, stock), u"Making\\Big store...");
}

TEST_F(HoverTooltipTest, AnObjectWithoutDescriptionHasNoText)
{
    // An object starts with no description. Both functions must notice this before they read a
    // name or cost from it.
    LevelObject bare;
    EXPECT_TRUE(tooltip.Resource(bare, stock).empty());
    EXPECT_TRUE(tooltip.Building(bare, stock).empty());
}

} // namespace
