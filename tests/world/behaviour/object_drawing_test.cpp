// Drawing one object through the recording renderer: culling, layers,
// ghosts, highlights, shadows, fog tint, sway and targets.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "tests/world/behaviour/behaviour_fixture.h"
#include "world/tables/game_settings.h"
#include "world/tables/object_desc.h"

namespace {

using ObjectDrawingTest = BehaviourTest;

// The position of the first entry of `entry` in the device log, or -1.
int LogIndex(const RecordingRenderDevice& device, const std::string& entry, int from = 0)
{
    // The search includes `from` itself and gives an index into the whole log, so a result can be
    // passed back as the next start. A start of -1 becomes a huge size_t, which skips the loop and
    // gives -1 again; callers still assert the first result so that a missing entry fails where it
    // is missing.
    for (size_t i = static_cast<size_t>(from); i < device.log.size(); ++i) {
        if (device.log[i] == entry)
            return static_cast<int>(i);
    }
    return -1;
}

TEST_F(ObjectDrawingTest, ObjectsOutsideTheViewAreSkippedWithTheirEffects)
{
    // The fixture's view spans x from -640 to 640. With a half-size of 8 the object covers 992 to
    // 1008, so it lies wholly outside.
    LevelObject& far = Add(1, ObjectClass::Plain, 0, {1000.0f, 0.0f});
    far.particleEffect = std::make_unique<LevelEffectItem>("smoke", far.box.centre);
    behaviour.Draw(far, false, 16.0f);
    EXPECT_TRUE(Quads().empty());
    // A drawn object hands its particle effect to objectEffects, as the visible case below shows.
    // Culling has to come before that step, or the smoke of an unseen object would still be
    // listed.
    EXPECT_TRUE(level.objectEffects.empty());

    hooks.view = {900.0f, 100.0f, 1100.0f, -100.0f}; // the camera moved there
    behaviour.Draw(far, false, 16.0f);
    EXPECT_EQ(Quads().size(), 1u);
    EXPECT_EQ(level.objectEffects.size(), 1u);
    level.objectEffects.clear();

    // At x = -2000 this lies outside the moved view of 900 to 1100 too, so only its flag can
    // explain the quads.
    LevelObject& background = Add(2, ObjectClass::Plain, kFlagBackground, {-2000.0f, 0.0f});
    behaviour.Draw(background, false, 16.0f); // composite backgrounds always draw
    EXPECT_FALSE(Quads().empty());
}

TEST_F(ObjectDrawingTest, SpecialWorkerIsDrawnOnceOverEverythingAndKeepsItsFlags)
{
    ASSERT_TRUE(Read(
        R"(<level><object id="1" class="3" subclass="1"/><object id="2" pos="0,0"/></level>)"));
    // The workers' turn now comes before object 2. A carrier drawn in that turn would give the
    // first quad, so finding it second shows that it was held back until the objects were done.
    level.workerLayer = 1;
    level.FindObject(2)->box.colour = 0xFF0000FFu;
    LevelObject& carrier = level.workers.Create("", 30, {});
    carrier.objectClass = ObjectClass::Worker;
    carrier.subclass = 3;
    carrier.box.Set({}, {8.0f, 8.0f}, 0.0f);
    carrier.box.colour = 0xFF00FF00u;
    // The second frame catches state left by the first: a flag still set on the carrier could lose
    // its quad, and an entry still in topObjects could draw it twice.
    for (int frame = 0; frame < 2; ++frame) {
        level.Draw(16.0f);
        const std::vector<DrawnQuad> quads = Quads();
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_EQ(quads[0].Colour(), 0xFF0000FFu); // the object, though the workers come first
        EXPECT_EQ(quads[1].Colour(), 0xFF00FF00u);
        EXPECT_EQ(carrier.flags, 0u);
        EXPECT_TRUE(level.topObjects.empty());
    }
}

TEST_F(ObjectDrawingTest, AnimatedGhostHighlightAndShadow)
{
    GameSettings settings; // shadow alpha 128, offset (60, -8), size 1
    LevelObject& bush = Add(1, ObjectClass::Plain, kFlagShadow, {100.0f, 50.0f});
    Animate(bush, {2, 2, 50, 0, 0, 0});
    bush.box.colour = 0xC0FFFFFFu;
    behaviour.Draw(bush, false, 16.0f);
    std::vector<DrawnQuad> quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    // The alpha 0x80 is the setting's 128 alone; the bush's own 0xC0 does not scale it. With a
    // half-size of 8 the left edge is 100 - 60 - 8 = 32 and the top edge 50 + 8 + 8 = 66.
    EXPECT_EQ(quads[0].Colour(), 0x80000000u); // the shadow first, moved by minus the offset
    EXPECT_FLOAT_EQ(quads[0].corners[0].x, 100.0f - 60.0f - 8.0f);
    EXPECT_FLOAT_EQ(quads[0].corners[0].y, 50.0f + 8.0f + 8.0f);
    EXPECT_EQ(quads[1].Colour(), 0xC0FFFFFFu);
    EXPECT_FLOAT_EQ(quads[1].corners[0].x, 92.0f);
    EXPECT_FLOAT_EQ(quads[1].corners[1].u, 0.5f); // one cell of the sheet

    behaviour.Draw(bush, true, 16.0f); // visible: no ghost of it
    EXPECT_TRUE(Quads().empty());
    // Assigning the flags, rather than adding to them, also drops the shadow and animation flags,
    // so the ghost is the one quad left to count.
    bush.flags = kFlagHidden;
    behaviour.Draw(bush, true, 16.0f);
    quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].Alpha(), LevelBehaviour::kGhostAlpha);
    EXPECT_EQ(bush.box.Alpha(), 0xC0); // restored

    bush.flags = kFlagReachable;
    // Emptied so that the blend calls found below belong to the highlight. The highlight gives two
    // quads: the first at full alpha whatever the box holds, the second at the box's own 0xC0.
    device->log.clear();
    behaviour.Draw(bush, false, 16.0f);
    quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].Alpha(), 255);
    EXPECT_EQ(quads[1].Alpha(), 0xC0);
    const int additive = LogIndex(*device, "SetBlendMode 1");
    ASSERT_GE(additive, 0);
    EXPECT_GE(LogIndex(*device, "SetBlendMode 0", additive), 0); // and back
}

TEST_F(ObjectDrawingTest, AnimationHoldsWhileTheScreenHoldsTheWorld)
{
    LevelObject& bird = Add(1);
    Animate(bird, {4, 1, 50, 0, 0, 0});
    struct Case
    {
        bool menu;
        bool startText;
        int state;
        bool advances;
    };
    // A menu pause holds the animation unless the start text is up. The resumed state holds it
    // even then: the last two rows differ in nothing but the state.
    const Case cases[] = {{false, false, Level::kStatePlaying, true},
                          {true, false, Level::kStatePlaying, false},
                          {true, true, Level::kStatePlaying, true},
                          {false, true, Level::kStateResumed, false},
                          {false, true, Level::kStatePlaying, true}};
    for (const Case& c : cases) {
        screen.pausedByMenu = c.menu;
        screen.startText = c.startText;
        level.state = c.state;
        // Each case starts again from frame 0. The 60 ms draw is longer than the sheet's 50 ms
        // frame but shorter than two, so a running animation lands on frame 1 exactly.
        bird.animation->RunFrom(0);
        behaviour.Draw(bird, false, 60.0f);
        EXPECT_EQ(bird.animation->currentFrame, c.advances ? 1 : 0)
            << c.menu << c.startText << c.state;
        // A report goes out when the frame changes, not on each draw, so a held animation must
        // report nothing.
        EXPECT_EQ(frames.reports.size(), c.advances ? 1u : 0u);
        frames.reports.clear();
    }
}

TEST_F(ObjectDrawingTest, WorkersStandRaisedByTheirOffset)
{
    GameSettings settings; // worker offset 8
    LevelObject& worker = Add(1, ObjectClass::Worker);
    Animate(worker, {1, 1, 50, 0, 0, 0});
    worker.box.Set({0.0f, 0.0f}, {16.0f, 32.0f}, 0.0f);
    behaviour.Draw(worker, false, 16.0f);
    const std::vector<DrawnQuad> quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // The offset is scaled by the worker's size: 8 x 32 x 0.03125 = 8, which puts the top edge at
    // 32 + 8 = 40. A worker half as tall would be raised by 4. The lift belongs to the draw; the
    // box's centre stays at 0, as the next check shows.
    EXPECT_FLOAT_EQ(quads[0].corners[0].y, 32.0f + 8.0f * 32.0f * 0.03125f);
    EXPECT_FLOAT_EQ(worker.box.centre.y, 0.0f);
}

TEST_F(ObjectDrawingTest, FogOfNegativeHeightTintsEveryObject)
{
    level.fogHeight = -1;
    level.fogColor = 0xFF808080u;
    LevelObject& tree = Add(1);
    tree.box.colour = 0xFFFFFF40u;
    behaviour.Draw(tree, false, 16.0f);
    const std::vector<DrawnQuad> quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // Each colour byte is multiplied by the fog's and divided by 255: 255 x 128 / 255 = 128 (0x80)
    // and 64 x 128 / 255 = 32 (0x20).
    EXPECT_EQ(quads[0].Colour(), 0xFF808020u); // about half of each byte; alpha kept
}

TEST_F(ObjectDrawingTest, SwayLeansTheTopAndShades)
{
    LevelObject& reed = Add(1, ObjectClass::Plain, kFlagSway);
    reed.box.Set({0.0f, 0.0f}, {10.0f, 50.0f}, 0.0f);
    reed.texSpeed = {20.0f, 10.0f};
    // For a swaying object the two respawn numbers are percentages of its look, not a count of
    // something to collect.
    reed.respawn = {25, 50}; // the lean's pivot at a quarter; half the light
    hooks.sceneClock = 1.0f; // a = 10 x 0.1 x 1
    behaviour.Draw(reed, false, 16.0f);
    const std::vector<DrawnQuad> quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // The lean is 50 x 0.01 x 20 x sin(1), about 8.41. The pivot at a quarter of the height splits
    // it: the top edge moves right by 6.31 and the bottom edge left by 2.10, so the left corners
    // land near -3.69 and -12.10.
    const float lean = 50.0f * 0.01f * 20.0f * std::sin(1.0f);
    EXPECT_FLOAT_EQ(quads[0].corners[0].x, -10.0f + 0.75f * lean);
    EXPECT_FLOAT_EQ(quads[0].corners[1].x, 10.0f + 0.75f * lean);
    EXPECT_FLOAT_EQ(quads[0].corners[2].x, 10.0f - 0.25f * lean);
    EXPECT_FLOAT_EQ(quads[0].corners[3].x, -10.0f - 0.25f * lean);
    // Half of 255 is 127.5, cut down to 127 (0x7F). Alpha is not shaded.
    EXPECT_EQ(quads[0].Colour(), 0xFF7F7F7Fu);
    // Drawing a swaying object sets the scroll flag on the object itself, and the flag outlasts
    // the draw, unlike the leaned corners.
    EXPECT_TRUE(reed.Has(kFlagScroll));
    EXPECT_FLOAT_EQ(reed.box.CornerPoints()[0].x, -10.0f); // the box itself stays

    reed.texSpeed = {-900.0f, 10.0f}; // turn: 90 degrees x sin(1) about the middle
    reed.respawn = {0, 0};
    behaviour.Draw(reed, false, 16.0f);
    const std::vector<DrawnQuad> turned = Quads();
    ASSERT_EQ(turned.size(), 1u);
    // The speed of -900 stands for a swing of 90 degrees, here about -75.7 degrees at sin(1). The
    // top left corner (-10, 50) turns about the centre to roughly (46, 22).
    const float r = std::sin(1.0f) * -90.0f * std::numbers::pi_v<float> / 180.0f;
    EXPECT_NEAR(turned[0].corners[0].x, -10.0f * std::cos(r) - 50.0f * std::sin(r), 1e-3f);
    EXPECT_NEAR(turned[0].corners[0].y, -10.0f * std::sin(r) + 50.0f * std::cos(r), 1e-3f);
    EXPECT_EQ(turned[0].corners[0].z, -1.0f);
}

TEST_F(ObjectDrawingTest, TargetsGlowFadeOrShowTheirFollowUp)
{
    ObjectDesc desc;
    LevelObject& site = Add(1, ObjectClass::Plain, kFlagReachable);
    site.description = &desc;
    site.box.colour = 0x64FFFFFFu; // alpha 100
    LevelObject& house = Add(2, ObjectClass::Building, kFlagHidden);
    house.box.colour = 0xFF0000FFu;
    struct Case
    {
        int draw;
        bool linked;
        std::vector<int> alphas; // of the quads in order
    };
    // The site's own alpha of 100 shows up only in the second quad of the glow. Its other quads
    // use 255 or 195, so a fading site cannot make its target mark fainter.
    const Case cases[] = {
        {0, false, {255, 100}}, // a glow: again, additive
        {1, false, {195}},      // 255 - 60
        {2, false, {255}},      {7, false, {}},
        {0, true, {255, 60}}, // the follow-up as a faint ghost
        {2, true, {255}},     // a follow-up shows only with draw 0
        {1, true, {255}},
    };
    for (const Case& c : cases) {
        desc.draw = c.draw;
        site.linkedObject = c.linked ? &house : nullptr;
        behaviour.Draw(site, false, 16.0f);
        EXPECT_EQ(QuadAlphas(), c.alphas) << c.draw << " " << c.linked;
        // The alphas are changed for the draw and put back. Were one left behind, the next case
        // would start from the wrong value.
        EXPECT_EQ(site.box.Alpha(), 100);
        EXPECT_EQ(house.box.Alpha(), 255);
    }

    // A linked resource is no follow-up: the description alone decides.
    house.objectClass = ObjectClass::Respawning;
    // With a building linked, draw 0 gave the ghost and draw 2 did not. With a resource linked it
    // is the other way round: draw 0 glows as if nothing were linked, and draw 2 adds the faint
    // ghost.
    site.linkedObject = &house;
    for (const Case& c : {Case{0, true, {255, 100}}, Case{2, true, {255, 60}}}) {
        desc.draw = c.draw;
        behaviour.Draw(site, false, 16.0f);
        EXPECT_EQ(QuadAlphas(), c.alphas) << c.draw;
    }
}

TEST_F(ObjectDrawingTest, ScrollingPictureWrapsForItsDrawOnly)
{
    LevelObject& river = Add(1, ObjectClass::Plain, kFlagScroll);
    river.scrollOffset = {0.25f, 0.5f};
    behaviour.Draw(river, false, 16.0f);
    const std::vector<DrawnQuad> quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // The scroll offset is added to the picture's coordinates for this quad: 0 + 0.25 and 0 + 0.5.
    // The box keeps its own, or the offset would be added again on each draw.
    EXPECT_FLOAT_EQ(quads[0].corners[0].u, 0.25f);
    EXPECT_FLOAT_EQ(quads[0].corners[0].v, 0.5f);
    EXPECT_FLOAT_EQ(river.box.uv.x1, 0.0f);
    EXPECT_GE(LogIndex(*device, "SetSamplerFlags 3"), 0);

    // Clearing the log here means the sampler reset must come with the next object's draw; without
    // it the still picture would inherit the river's wrapping.
    device->log.clear();
    LevelObject& still = Add(2);
    behaviour.Draw(still, false, 16.0f);
    // Called for its flush, which sends the batched quad to the device; the quads themselves are
    // not needed.
    Quads();
    EXPECT_GE(LogIndex(*device, "ClearSamplerFlags 3"), 0);
}

TEST_F(ObjectDrawingTest, TiledPictureFillsTheViewAndAdditiveOnesBlend)
{
    Sprite tile;
    tile.m_width = 64.0f;
    tile.m_height = 32.0f;
    LevelObject& grass = Add(1, ObjectClass::Plain, kFlagTiled);
    grass.box.sprite = &tile;
    hooks.view = {-320.0f, 192.0f, 320.0f, -192.0f};
    hooks.centre = {64.0f, 32.0f};
    behaviour.Draw(grass, false, 16.0f);
    std::vector<DrawnQuad> quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].corners[0].x, -320.0f);
    EXPECT_EQ(quads[0].corners[2].y, -192.0f);
    // The view's edges are measured from the camera's centre in sprite sizes: u = -384 / 64 = -6
    // and v = 160 / 32 = 5. The object's own 8 by 8 box plays no part, and one quad with wrapping
    // covers the whole view.
    EXPECT_FLOAT_EQ(quads[0].corners[0].u, (-320.0f - 64.0f) / 64.0f);
    EXPECT_FLOAT_EQ(quads[0].corners[0].v, (192.0f - 32.0f) / 32.0f);
    EXPECT_EQ(quads[0].Colour(), 0xFFFFFFFFu);
    const int wrap = LogIndex(*device, "SetSamplerFlags 3");
    ASSERT_GE(wrap, 0);
    EXPECT_GE(LogIndex(*device, "ClearSamplerFlags 3", wrap), 0);

    device->log.clear();
    LevelObject& glow = Add(2, ObjectClass::Plain, kFlagAdditive);
    behaviour.Draw(glow, false, 16.0f);
    quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    const int additive = LogIndex(*device, "SetBlendMode 1");
    ASSERT_GE(additive, 0);
    // The additive mode must reach the device before the quad's draw call, otherwise the glow
    // would be blended like an ordinary picture.
    EXPECT_GT(LogIndex(*device, "DrawIndexed 4 6", additive), additive);
    EXPECT_GE(LogIndex(*device, "SetBlendMode 0", additive), 0);
}

} // namespace
