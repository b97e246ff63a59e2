// The hero made for a mini-game without one: its size by its animation
// record and sprite, its place at the hero's node and in the draw order.
#include <gtest/gtest.h>

#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "tests/support/scoped_services.h"
#include "tests/world/minigame/phase_fixture.h"
#include "world/minigame/mini_game_hero.h"

namespace {

// A background, the hero's node 2 and a tree drawn after it.
const char* const kLevel = R"(<level mode="3">
  <object id="1" class="0" pos="0,0" size="50,50"/>
  <object id="2" class="3" subclass="2" pos="30,-200" size="10,10"/>
  <object id="3" class="0" pos="100,0" size="20,20"/>
</level>)";

// Builds a real hero through the controller, then inspects the object it produced. A test hands
// one stand record to MakeHero, which reloads the animation table and prepares the level. The
// texture sheet and sprite registry must exist by then, because a record without a size falls back
// on its sprite.
class HeroCreationTest : public PhaseTest
{
protected:
    void SetUp() override
    {
        PhaseTest::SetUp();
        CreateTextureManager();
        services.Hold(g_textureManager);
        CreateSpriteRegistry();
        services.Hold(g_spriteRegistry);
        // Four bytes for each of the 128 by 64 pixels. The sheet's dimensions matter, since the
        // expected sprite sizes below are worked out from them.
        std::vector<uint8_t> pixels(128 * 64 * 4, 0xFF);
        ASSERT_NE(g_textureManager->CreateFromPixels("hero_sheet", 128, 64, kPixelFormatArgb,
                                                     kTextureHasAlpha, pixels.data()),
                  nullptr);
    }

    void TearDown() override
    {
        // The base unloads the level first, so its objects are gone before the texture and sprite
        // services are released.
        PhaseTest::TearDown();
        services.Release();
    }

    // The hero made at the level's preparation, which shows animation 1.
    LevelObject& MakeHero(const std::string& standRecord)
    {
        // Replaces the records the base SetUp wrote under the same name. Mounting and loading have
        // to come before Prepare, which makes the hero from whatever table is loaded then.
        Write("anim_params.xml", "<DescTable>" + standRecord + "</DescTable>");
        Mount();
        EXPECT_TRUE(LoadAnimDescs());
        EXPECT_TRUE(Read(kLevel)) << level.GetError();
        EXPECT_TRUE(level.Prepare()) << level.GetError();
        return *control.FindHero();
    }

    ScopedServices services;
};

TEST_F(HeroCreationTest, SizeComesFromTheRecordElseItsSpriteElseIsDefault)
{
    // Without w and h the size is one cell of the sheet: 128 / 4 by 64 / 2 gives 32 by 32. Zero
    // columns and rows give the whole sheet, and an unknown sheet or no record at all gives 64 by
    // 64.
    struct Case
    {
        const char* record;
        Vec2 size;
    } const cases[] = {
        {R"(<Worker wp="1" id="1" name="hero_sheet" l="8" x="4" y="2" w="40" h="30"/>)", {40, 30}},
        {R"(<Worker wp="1" id="1" name="hero_sheet" l="8" x="4" y="2"/>)", {32, 32}},
        {R"(<Worker wp="1" id="1" name="hero_sheet" l="1" x="0" y="0"/>)", {128, 64}},
        {R"(<Worker wp="1" id="1" name="no_sheet" l="8" x="4" y="2"/>)", {64, 64}},
        {"", {64, 64}},
    };
    for (const Case& c : cases) {
        LevelObject& hero = MakeHero(c.record);
        EXPECT_EQ(HeroSize(1).x, c.size.x) << c.record;
        EXPECT_EQ(HeroSize(1).y, c.size.y) << c.record;
        EXPECT_EQ(hero.box.halfSize.x * 2.0f, c.size.x) << c.record;
        EXPECT_EQ(hero.box.halfSize.y * 2.0f, c.size.y) << c.record;
        // Ends this case's level before the next record is tried; the hero reference must not be
        // used past here.
        control.UnloadLevel();
    }
}

TEST_F(HeroCreationTest, StandsAtItsNodeInTheWorkersLayer)
{
    LevelObject& hero =
        MakeHero(R"(<Worker wp="1" id="1" name="hero_sheet" l="8" x="4" y="2" t="80"/>)");
    EXPECT_EQ(hero.objectClass, ObjectClass::Worker);
    EXPECT_EQ(hero.subclass, 1);
    EXPECT_EQ(hero.id, 0);
    EXPECT_TRUE(hero.Has(kFlagAnimated));
    // The level's objects 1, 2 and 3 take indices 0 to 2 at first. The hero enters at 2 and pushes
    // the tree to 3.
    EXPECT_EQ(level.objects.IndexOf(&hero), level.workerLayer);
    EXPECT_EQ(level.objects.IndexOf(&hero), 2); // after the hero's node
    EXPECT_EQ(hero.box.centre.x, 30.0f);
    EXPECT_EQ(hero.box.centre.y, -200.0f);
    // An assertion that stops the test, as the next lines read through the job.
    ASSERT_NE(hero.job, nullptr);
    EXPECT_EQ(hero.job->destination.y, -200.0f);
    EXPECT_EQ(hero.job->animation, 1);
    EXPECT_EQ(hero.textureName, "hero_sheet");
    EXPECT_EQ(hero.animation->frameTime, 80);
    EXPECT_EQ(hero.linkedObject, &Object(2));
    // Asked again, the same hero.
    EXPECT_EQ(control.GetHero(5), &hero);
    // Three objects from the level and one hero, so the second request added nothing.
    EXPECT_EQ(level.objects.Size(), 4u);
}

} // namespace
