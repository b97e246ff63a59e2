// Level objects and levels whose sizes and layers come from their
// pictures: sprites, composite backgrounds, the mask overlay and the
// worker sheets.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/sprite_registry.h"
#include "tests/engine/render_textures/texture_manager_fixture.h"
#include "tools/imagelib/png_writer.h"
#include "world/level/level.h"
#include "world/tables/anim_desc.h"

namespace {

class LevelPicturesTest : public TextureManagerTest
{
protected:
    void SetUp() override
    {
        TextureManagerTest::SetUp();
        CreateSpriteRegistry();
    }

    // Undoes the set-up in reverse. The level's objects point to sprites, so they go before the
    // registry, and the registry goes before the base class takes down what it set up.
    void TearDown() override
    {
        level.Reset();
        delete g_spriteRegistry;
        TextureManagerTest::TearDown();
    }

    void WriteText(const std::string& file, const std::string& text)
    {
        std::ofstream(m_scratch.Path() / file, std::ios::binary) << text;
    }

    void WritePicture(const std::string& file, int width, int height)
    {
        Write(file, EncodePng(Solid(width, height, 10, 20, 30)));
    }

    bool Read(const std::string& text) { return level.ReadXml(text.data(), text.size()); }

    Level level;
};

TEST_F(LevelPicturesTest, ObjectTakesItsSpritesSize)
{
    WritePicture("tree.png", 64, 32);
    Mount();
    LevelObject tree("tree");
    ASSERT_NE(tree.box.sprite, nullptr);
    EXPECT_FALSE(tree.Has(kFlagBackground));
    EXPECT_EQ(tree.box.halfSize.x, 32.0f);
    EXPECT_EQ(tree.box.halfSize.y, 16.0f);

    tree.flags = kFlagAnimated;
    // The sheet has 4 columns and 2 rows, so a cell of the 64 by 32 picture is 16 by 16 and its
    // half size 8 by 8.
    tree.animation =
        std::make_unique<ObjectAnimation>(ObjectAnimation::FromSheet({4, 2, 50, 0, 0, 0}));
    tree.FitToSprite(); // one cell of the sheet
    EXPECT_EQ(tree.box.halfSize.x, 8.0f);
    EXPECT_EQ(tree.box.halfSize.y, 8.0f);
    tree.objectClass = ObjectClass::Waypoint; // waypoints take the whole picture
    tree.FitToSprite();
    EXPECT_EQ(tree.box.halfSize.x, 32.0f);
}

TEST_F(LevelPicturesTest, CompositeBackgroundCoversTheScreenUntilTheFileSaysOtherwise)
{
    // The object named "bg" finds this picture by the name _bg_comp. Its 4 by 4 pixels do not set
    // the box, which is 1280 by 768 around the origin, hence the halves 640 and 384.
    Write("_bg_comp.png", EncodePng(Solid(4, 4, 255, 0, 0)));
    Mount();
    const LevelObject background("bg");
    EXPECT_TRUE(background.Has(kFlagBackground));
    EXPECT_EQ(background.box.centre.x, 0.0f);
    EXPECT_EQ(background.box.halfSize.x, 640.0f);
    EXPECT_EQ(background.box.halfSize.y, 384.0f);

    // The file's size is taken as the half size: 40 stays 40.
    ASSERT_TRUE(Read(R"(<level><object tex="bg" pos="10,20" size="30,40"/></level>)"));
    const LevelObject& read = level.objects[0];
    EXPECT_EQ(read.flags, 0u); // the file's flags replace the composite's b
    EXPECT_EQ(read.box.centre.x, 10.0f);
    EXPECT_EQ(read.box.halfSize.y, 40.0f);
}

TEST_F(LevelPicturesTest, MaskOverlayFollowsTheFileObjects)
{
    WritePicture("meadow_mask.png", 8, 8);
    Mount();
    // The background "meadow" has a picture with the ending _mask, so an overlay is appended after
    // the file's two objects. It takes the next id after the highest, 9 + 1 = 10, which moves
    // nextId to 11, while objectCount still counts only the objects from the file.
    ASSERT_TRUE(Read(
        R"(<level><object id="4" tex="meadow" flags="b"/><object id="9" tex="tree"/></level>)"));
    ASSERT_EQ(level.objects.Size(), 3u);
    EXPECT_EQ(level.objectCount, 2);
    const LevelObject& mask = level.objects[2];
    EXPECT_EQ(mask.textureName, "meadow_mask");
    EXPECT_EQ(mask.id, 10);
    EXPECT_EQ(level.nextId, 11);
    std::string saved;
    level.WriteXml(saved);
    EXPECT_EQ(saved.find("meadow_mask"), std::string::npos); // made anew when read back

    // Reading again replaces the old objects, overlay included, and "field" has no mask picture,
    // so one object is left.
    ASSERT_TRUE(Read(R"(<level><object id="4" tex="field" flags="b"/></level>)"));
    EXPECT_EQ(level.objects.Size(), 1u);
    // A very long background name without a mask picture must still read, and adds no overlay.
    const std::string longName(90, 'x');
    ASSERT_TRUE(Read("<level><object tex=\"" + longName + "\" flags=\"b\"/></level>"));
    EXPECT_EQ(level.objects.Size(), 1u);
}

TEST_F(LevelPicturesTest, WorkersTakeTheirSheetsCellOrRecordSize)
{
    WritePicture("walker.png", 128, 64);
    WritePicture("porter.png", 64, 64);
    WriteText("anim_params.xml", R"(<DescTable>
  <Worker wp="0" id="0" name="walker" x="4" y="2" t="70"/>
  <Worker wp="2" id="0" name="porter" x="2" y="2" w="40" h="50"/>
</DescTable>)");
    Mount();
    ASSERT_TRUE(LoadAnimDescs());
    // This object is the workers' home; Prepare() makes the workers from it and from the records
    // loaded before.
    ASSERT_TRUE(Read(R"(<level><object class="3" subclass="1" pos="100,-50"/></level>)"));
    ASSERT_TRUE(level.Prepare()) << level.GetError();

    // The half size is added to the home position: 100 + 16 = 116 and -50 + 16 = -34.
    const LevelObject& first = level.workers[0];
    EXPECT_EQ(first.textureName, "walker");
    EXPECT_EQ(first.animation->frameTime, 70);
    EXPECT_EQ(first.animation->columns, 4);
    EXPECT_EQ(first.box.halfSize.x, 16.0f); // 128 / 4 by 64 / 2, its corner at home
    EXPECT_EQ(first.box.halfSize.y, 16.0f);
    EXPECT_EQ(first.box.centre.x, 116.0f);
    EXPECT_EQ(first.box.centre.y, -34.0f);

    // The record's 40 by 50 wins over the sheet's 32 by 32 cell. The box starts from worker 0's
    // centre and moves by its own half size: 116 + 20 = 136 and -34 + 25 = -9.
    const LevelObject& second = *level.GetSpecialWorker(2);
    EXPECT_EQ(second.box.halfSize.x, 20.0f); // its record's size, from its copied centre
    EXPECT_EQ(second.box.halfSize.y, 25.0f);
    EXPECT_EQ(second.box.centre.x, 136.0f);
    EXPECT_EQ(second.box.centre.y, -9.0f);
    EXPECT_EQ(level.GetSpecialWorker(1)->box.centre.x, 116.0f); // no sheet: worker 0's box
}

} // namespace
