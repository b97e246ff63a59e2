// Selector looks and colours, the queue badge's frame, the ornament's
// pulse and the saving of the running level.
#include <string>

#include <gtest/gtest.h>

#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "tests/support/scoped_services.h"
#include "tests/world/controller/hover_fixture.h"
#include "world/controller/scene_helpers.h"
#include "world/objects/level_object.h"
#include "world/objects/object_behaviour.h"
#include "world/tables/helpers_desc.h"
#include "world/tables/object_desc.h"
#include "world/tables/profile_progress_files.h"

namespace {

// Checks what the controller draws around a target and when it writes the running level to the
// game file. The colour, alpha and frame-shift helpers are called directly with plain numbers.
// SelectorLookTest starts a level and lends tree 10 a description that the tests rewrite between
// looks. SceneDrawTest adds real textures and helper signs on top of it, and swaps in a behaviour
// that stores each draw call, so pictures are compared as numbers. SaveGameTest judges by whether
// the game file exists after a step.
TEST(SelectorColourTest, RedToYellowWhileShortGreenWhenDoableFadedWithoutAWorker)
{
    struct Case
    {
        float fill;
        bool ready;
        uint32_t colour; // ARGB
    };
    // Green is the fill times 255 cut to a whole number: 0.5 gives 127 (7F) and 0.999 gives 254
    // (FE). Below a full fill the readiness has no say, as the third row shows. At exactly 1 the
    // colour turns green and readiness picks the alpha, FF or 68.
    const Case cases[] = {
        {0.0f, true, 0x80FF0000u}, {0.5f, true, 0x80FF7F00u},  {0.999f, false, 0x80FFFE00u},
        {1.0f, true, 0xFF00FF00u}, {1.0f, false, 0x6800FF00u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        EXPECT_EQ(SelectorColour(c.fill, c.ready), c.colour);
    }
}

TEST(OrnamentTest, AlphaSwingsWithin64And192)
{
    int lowest = 255;
    int highest = 0;
    // The extremes are only sampled, so the bounds below leave two steps of room at each end. The
    // 7 ms step has to be fine enough, and the 5 seconds long enough, to come that close to both
    // 64 and 192.
    for (uint32_t ms = 0; ms < 5000; ms += 7) {
        const int alpha = OrnamentAlpha(ms);
        lowest = std::min(lowest, alpha);
        highest = std::max(highest, alpha);
    }
    EXPECT_GE(lowest, 64);
    EXPECT_LE(lowest, 66);
    EXPECT_LE(highest, 192);
    EXPECT_GE(highest, 190);
    // At time zero the pulse stands in the middle of its range, (64 + 192) / 2 = 128.
    EXPECT_EQ(OrnamentAlpha(0), 128);
}

// Records the frame each drawn object shows.
class FrameRecorder : public ObjectBehaviour
{
public:
    void Draw(LevelObject& object, bool, float) override
    {
        // The frame must be read during the call, because DrawShiftedFrame puts the old one back
        // before it returns. An object without an animation is noted as -1, which no shifted frame
        // in these tests gives.
        frames.push_back(object.animation ? object.animation->currentFrame : -1);
    }
    std::vector<int> frames;
};

// A 3 by 3 sheet has nine frames, numbered 0 to 8, and the shift wraps round: 7 + 1 shows 8, while
// 7 + 3 = 10 shows 1. The badge object is shared, so its own frame and timer must be the same
// after the draw as before it.
TEST(QueueBadgeTest, TheFrameMovesOnByTheNumberAndIsPutBack)
{
    LevelObject badge;
    badge.animation = std::make_unique<ObjectAnimation>();
    badge.animation->columns = 3;
    badge.animation->rows = 3;
    badge.animation->currentFrame = 7;
    // A timer other than zero shows that the shift leaves the running animation alone and does not
    // restart it.
    badge.animation->timer = 12.0f;
    FrameRecorder recorder;
    DrawShiftedFrame(badge, 1, recorder);
    DrawShiftedFrame(badge, 3, recorder);
    EXPECT_EQ(recorder.frames, (std::vector<int>{8, 1}));
    EXPECT_EQ(badge.animation->currentFrame, 7);
    EXPECT_EQ(badge.animation->timer, 12.0f);

    // A sheet without frames, and a sign without a sheet, are drawn as
    // they are.
    badge.animation->endFrame = -1;
    DrawShiftedFrame(badge, 2, recorder);
    EXPECT_EQ(recorder.frames.back(), 7);
    badge.animation.reset();
    DrawShiftedFrame(badge, 2, recorder);
    // Four draws in all: two shifted, one with the sheet that has no frames and one with no
    // animation. A badge that cannot be shifted is still drawn, not skipped.
    EXPECT_EQ(recorder.frames.size(), 4u);
}

// The tree (object 10) costs what the case gives; house 30 is a building.
class SelectorLookTest : public HoverFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp only returns from that function. The macro stops
        // this one as well, so that Object(10) is not looked up in a level that never started.
        ASSERT_NO_FATAL_FAILURE(HoverFixture::SetUp());
        ASSERT_TRUE(Start());
        // The tree points at the fixture's own description. A test can therefore change costs or
        // work between two looks, and the next look sees the change without a new start.
        Object(10).description = &desc;
    }

    ObjectDesc desc;
};

// The fill is the smallest of stock divided by cost over the resources that cost something. With
// costs 2 and 4 and stocks 1 and 3 the shares are 0.5 and 0.75, so the look gives 0.5. A resource
// with no cost does not pull the fill down, and a job for a missing kind of worker is empty even
// when it costs nothing.
TEST_F(SelectorLookTest, FillIsTheShareInStockOfTheScarcestCost)
{
    struct Case
    {
        const char* name;
        std::array<int, 3> cost;
        std::array<int, 3> stock;
        int work;
        float fill;
    };
    const Case cases[] = {
        {"affordable", {0, 4, 0}, {0, 4, 0}, 0, 1.0f},
        {"nothing in stock", {0, 4, 0}, {0, 0, 0}, 0, 0.0f},
        {"almost enough", {0, 4, 0}, {0, 3, 0}, 0, 0.75f},
        {"the scarcer of two", {2, 4, 0}, {1, 3, 0}, 0, 0.5f},
        {"no such worker here", {0, 0, 0}, {0, 0, 0}, 3, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole cost array and the work are overwritten for each case, so nothing of the
        // previous case leaks into the next one.
        std::copy(c.cost.begin(), c.cost.end(), desc.cost);
        desc.work = c.work;
        level.resources = c.stock;
        EXPECT_FLOAT_EQ(control.GetSelectorLook(Object(10)).fill, c.fill);
    }
}

TEST_F(SelectorLookTest, ReadinessAndSlots)
{
    // With no quest objects left and the flag off the tree, the quest gate cannot empty the
    // selector. What the looks report then depends on workers, cost and reach.
    level.questObjectCount = 0;
    Object(10).flags &= ~kFlagAfterDestroy;
    LevelController::SelectorLook look = control.GetSelectorLook(Object(10));
    EXPECT_TRUE(look.ready) << "an idle worker";
    EXPECT_EQ(look.slot, 0);
    // Workers 0 and 1 are all that this level has to send, so marking both busy takes readiness
    // away.
    level.GetWorker(0)->flags |= kFlagBusy;
    level.GetWorker(1)->flags |= kFlagBusy;
    EXPECT_FALSE(control.GetSelectorLook(Object(10)).ready) << "every worker is out";
    // One walks home with nothing more to do: ready for a job that costs nothing.
    LevelObject& worker = *level.GetWorker(0);
    // A path that still has a step together with an empty return path is how the controller
    // recognises a worker that is about to be free. The busy flag stays set throughout.
    worker.job->path = {0};
    worker.job->returnPath.clear();
    EXPECT_TRUE(control.GetSelectorLook(Object(10)).ready);
    // The same walking worker no longer counts once the job has a price. One unit of food is
    // enough to turn readiness off.
    desc.cost[0] = 1;
    EXPECT_FALSE(control.GetSelectorLook(Object(10)).ready) << "it costs food";
    desc.cost[0] = 0;
    worker.job->path.clear();

    Object(30).description = &desc;
    EXPECT_EQ(control.GetSelectorLook(Object(30)).slot, 1) << "a building";

    // From here on the target needs special worker 2. Bit 2 of the worker types says that the
    // level has one, and the reach flag on the target says that he can get there; both are needed
    // for a full selector.
    desc.work = 2;
    level.workerTypes |= 1 << 2;
    Object(10).flags |= kFlagSpecialReach;
    look = control.GetSelectorLook(Object(10));
    EXPECT_EQ(look.slot, 3);
    EXPECT_FLOAT_EQ(look.fill, 1.0f);
    Object(10).flags &= ~kFlagSpecialReach;
    look = control.GetSelectorLook(Object(10));
    EXPECT_FLOAT_EQ(look.fill, 0.0f) << "out of the special worker's reach";
    // Workers 0 and 1 are still flagged busy here, so readiness for special work does not wait for
    // them. Lack of reach shows in the fill alone.
    EXPECT_TRUE(look.ready);
}

// The description costs nothing, so the fill would be 1 without the gate. Unlike the test above,
// this one leaves the level's count of quest objects as the start set it, and that is what holds
// the fill at 0.
TEST_F(SelectorLookTest, AQuestGatedTargetIsEmptyWhileQuestObjectsAreLeft)
{
    Object(10).flags |= kFlagAfterDestroy;
    EXPECT_FLOAT_EQ(control.GetSelectorLook(Object(10)).fill, 0.0f) << "the tree itself is left";
}

// Records what the controller draws: colour, centre and size.
class DrawRecorder : public ObjectBehaviour
{
public:
    // Values are copied at the moment of the draw. The sign objects are moved, coloured and
    // resized for each target, so a stored pointer would show only their last state.
    struct Drawn
    {
        uint32_t colour;
        Vec2 centre;
        Vec2 half;
        int frame;
        float angle;
    };
    void Draw(LevelObject& object, bool, float) override
    {
        drawn.push_back({object.box.colour, object.box.centre, object.box.halfSize,
                         object.animation ? object.animation->currentFrame : -1, object.box.angle});
    }
    std::vector<Drawn> drawn;
};

// The helper signs from pictures of their own; the level draws through
// the recorder.
class SceneDrawTest : public SelectorLookTest
{
protected:
    // The order matters: the texture manager has to exist before pictures can be created in it,
    // and the pictures before LoadHelpers looks for them by name. The helper file must be written
    // and mounted before it is loaded. The recorder goes in last, so it holds nothing from the
    // setup.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SelectorLookTest::SetUp());
        CreateTextureManager();
        services.Hold(g_textureManager);
        CreateSpriteRegistry();
        services.Hold(g_spriteRegistry);
        for (const char* name : {"sel", "sel_bld", "badge", "orn"}) {
            std::vector<uint8_t> pixels(16 * 16 * 4, 0xFF);
            ASSERT_NE(g_textureManager->CreateFromPixels(name, 16, 16, kPixelFormatArgb,
                                                         kTextureHasAlpha, pixels.data()),
                      nullptr);
        }
        // The numbers here are the ones the tests expect back. Width 40 and height 20 give half
        // sizes 20 and 10, the queue sheet has 3 by 3 frames of 100 ms, and only the building
        // selector is told to scale.
        Write("helpers_desc.xml", R"(<Helpers>
  <Helper id="selector" tex="sel" spr="0" speed="100" w="40" h="20"/>
  <Helper id="selector_bld" tex="sel_bld" spr="0" w="40" h="20" scale="1"/>
  <Helper id="queue" tex="badge" x="3" y="3" time="100" w="16" h="16"/>
  <Helper id="objective" tex="orn" spr="0" w="8" h="8"/>
</Helpers>)");
        Mount();
        LoadHelpers();
        level.SetBehaviour(&recorder);
    }

    void TearDown() override
    {
        // The level goes back to the usual behaviour first, so that the base teardown does not run
        // with the recorder. The helper objects are freed while the textures they were made from
        // still exist, and the services are released last.
        level.SetBehaviour(&behaviour);
        FreeHelperObjects();
        HoverFixture::TearDown();
        services.Release();
    }

    DrawRecorder recorder;
    ScopedServices services;
};

TEST_F(SceneDrawTest, TheSelectorIsDrawnAtTheTargetInItsColourAndGetsItsSizeBack)
{
    desc.cost[1] = 4;
    level.resources = {0, 1, 0};
    control.DrawSelector(Object(10));
    level.resources = {0, 4, 0};
    control.DrawSelector(Object(10));
    ASSERT_EQ(recorder.drawn.size(), 2u);
    EXPECT_EQ(recorder.drawn[0].colour, SelectorColour(0.25f, true));
    EXPECT_EQ(recorder.drawn[1].colour, 0xFF00FF00u);
    EXPECT_EQ(recorder.drawn[0].centre.x, Object(10).box.centre.x);
    EXPECT_EQ(recorder.drawn[0].half.x, 20.0f) << "its own size: it does not scale";

    // The building frame scales to cover the house and its aspect stays.
    Object(30).description = &desc;
    control.DrawSelector(Object(30));
    ASSERT_EQ(recorder.drawn.size(), 3u);
    EXPECT_EQ(recorder.drawn[2].half.x, Object(30).box.halfSize.x);
    // The sign is 40 by 20, twice as wide as high, so its half height follows as half of the
    // house's half width, whatever the height of the house.
    EXPECT_EQ(recorder.drawn[2].half.y, Object(30).box.halfSize.x / 2.0f);
}

// Places in the queue count from 1. After 150 ms at 100 ms a frame the badge stands on frame 1,
// and place 2 moves it on to 3.
TEST_F(SceneDrawTest, TheSelectorTurnsWithItsPeriodAndTheBadgeShowsTheQueuePlace)
{
    control.AnimateScene(150.0f);
    ASSERT_TRUE(control.Queue().Push(Object(1)));
    ASSERT_TRUE(control.Queue().Push(Object(2)));
    control.DrawQueueNumber(Object(2));
    control.DrawQueueNumber(Object(3)); // not queued: nothing
    ASSERT_EQ(recorder.drawn.size(), 1u);
    EXPECT_EQ(recorder.drawn[0].frame, 3) << "frame 1 after 150 ms, moved on by place 2";
    EXPECT_EQ(recorder.drawn[0].centre.x, Object(2).box.centre.x);
    control.Queue().Clear();

    control.DrawSelector(Object(10));
    ASSERT_EQ(recorder.drawn.size(), 2u);
    EXPECT_NEAR(recorder.drawn[1].angle, 15.0f, 1e-3f) << "period 100: 0.1 degrees per ms";
}

// Drawing the selector also sets or clears the reachable flag on the target. The first two rows
// start with the opposite of the expected value, so the call must change it. A hidden target keeps
// whatever it had, full or not.
TEST_F(SceneDrawTest, ATargetIsHighlightedWhileItsSelectorIsFull)
{
    desc.cost[1] = 4;
    struct Case
    {
        const char* name;
        int wood;
        uint32_t flags;
        bool highlighted;
    };
    const Case cases[] = {
        {"affordable", 4, 0, true},
        {"short of wood", 1, kFlagReachable, false},
        {"affordable, hidden, without the flag", 4, kFlagHidden, false},
        {"short, hidden, with the flag", 0, kFlagHidden | kFlagReachable, true},
    };
    LevelObject& tree = Object(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level.resources = {0, c.wood, 0};
        // Both flags are taken off before the case's own are added, since the draw of the previous
        // case may have left the reachable flag set.
        tree.flags = (tree.flags & ~(kFlagHidden | kFlagReachable)) | kFlagPulsing | c.flags;
        control.DrawSelector(tree);
        EXPECT_EQ(tree.Has(kFlagReachable), c.highlighted);
    }
}

TEST_F(SceneDrawTest, QuestTargetsHaveTheOrnamentTurningAndPulsingUnderTheirSelector)
{
    LevelObject& tree = Object(10);
    control.DrawSelector(tree);
    ASSERT_EQ(recorder.drawn.size(), 1u) << "no quest: the selector alone";

    // The tree leads to a quest objective two links on.
    LevelObject& site = Object(30);
    LevelObject& goal = Object(31);
    tree.linkedObject = &site;
    site.linkedObject = &goal;
    goal.flags |= kFlagQuest;
    control.AnimateScene(100.0f);
    control.DrawSelector(tree);
    // The recorder still holds the draw from before the quest, so the ornament is entry 1 and the
    // selector entry 2. The ornament comes first and therefore lies underneath.
    ASSERT_EQ(recorder.drawn.size(), 3u);
    const DrawRecorder::Drawn& ornament = recorder.drawn[1];
    const DrawRecorder::Drawn& selector = recorder.drawn[2];
    EXPECT_EQ(ornament.centre.x, selector.centre.x);
    EXPECT_EQ(ornament.centre.y, selector.centre.y);
    // The helper file makes the ornament only 8 wide, half size 4, against the selector's 20. It
    // can pass this check only if it is sized from the selector, and it stays square although the
    // selector is not.
    EXPECT_GT(ornament.half.x, selector.half.x) << "around the selector";
    EXPECT_EQ(ornament.half.x, ornament.half.y);
    EXPECT_NEAR(ornament.angle, -6.0f, 1e-3f) << "-0.06 degrees per ms";
    // The alpha is the top byte of the ARGB colour, so the shift leaves a number from 0 to 255.
    const uint32_t alpha = ornament.colour >> 24;
    EXPECT_GE(alpha, 64u);
    EXPECT_LE(alpha, 192u);
    tree.linkedObject = nullptr;
    site.linkedObject = nullptr;
}

class SaveGameTest : public HoverFixture
{
protected:
    // Starting a level writes the file too, so an old one is deleted first. A file found
    // afterwards can only come from this call.
    bool Saved()
    {
        DeleteGameFile();
        control.SaveGame();
        return HasGameFile();
    }
};

TEST_F(SaveGameTest, AFreshLevelIsSavedAtItsStart)
{
    DeleteGameFile();
    ASSERT_TRUE(Start());
    const std::optional<std::string> text = ReadGameFile();
    ASSERT_TRUE(text.has_value());
    // The file goes away again so that the last check can tell whether the resumed start writes a
    // new one. The saved text reaches the controller through the host instead.
    DeleteGameFile();
    host.save = *text;
    control.SetResumeSavedLevel(true);
    ASSERT_TRUE(control.LoadAndStart());
    EXPECT_FALSE(HasGameFile()) << "a resumed level is not written again at once";
}

TEST_F(SaveGameTest, OnlyARunningNormalLevelWithObjectsIsSaved)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Saved());
    const std::optional<std::string> text = ReadGameFile();
    ASSERT_TRUE(text.has_value());
    // Reading the text into a second level shows that the file is complete and well formed, not
    // merely present.
    Level reread;
    ASSERT_TRUE(reread.ReadXml(text->data(), text->size(), "saved level"));
    EXPECT_EQ(reread.objects.Size(), level.objects.Size());

    level.mode = Level::kModeMiniGame;
    EXPECT_FALSE(Saved()) << "a mini-game";
    // Each refusal is tested alone: the mode is put back before the level is decided, and the
    // level is started afresh before it is unloaded.
    level.mode = Level::kModeNormal;
    control.DecideLevel();
    EXPECT_FALSE(Saved()) << "a decided level";
    ASSERT_TRUE(Start());
    control.UnloadLevel();
    EXPECT_FALSE(Saved()) << "no level";
}

} // namespace
