/*
 * Pins down the rules a single level object keeps by itself: what clearing and copying carry over,
 * when it is hit or visible, whether it respawns, and where its anchor lies. The objects are built
 * by hand with no level around them, so a case sets just the fields its rule reads. Several cases
 * change one field between two calls, which shows that the answer is worked out from the current
 * fields on each call.
 */
#include <gtest/gtest.h>

#include "world/objects/level_object.h"
#include "world/objects/worker_job.h"
#include "world/tables/object_desc.h"

namespace {

TEST(LevelObject, InitClearsStateButKeepsIdentityFields)
{
    // A name with no sprite behind it is still kept as the texture name; only the sprite pointer
    // stays null.
    LevelObject object("no_such_sprite");
    EXPECT_EQ(object.textureName, "no_such_sprite");
    EXPECT_EQ(object.subclass, 2);
    EXPECT_EQ(object.box.sprite, nullptr);
    EXPECT_EQ(object.box.colour, 0xFFFFFFFFu);
    EXPECT_EQ(object.fadeTime, LevelObject::kFullFade);

    object.id = 7;
    object.texSpeed = {1.0f, 2.0f};
    object.flags = kFlagHidden;
    object.objLink = 3;
    object.respawn = {1, 2};
    object.job = std::make_unique<WorkerJob>();
    object.animation = std::make_unique<ObjectAnimation>();
    // Even a default record makes the message present, so the check after Init is about presence
    // and not about contents.
    object.message = MessageRecord{};
    object.fadeTime = 400;
    // Init does not restore the constructed state: the fade time stays at 400 instead of going
    // back to kFullFade. Whoever reuses an object must set the surviving fields again.
    object.Init("");
    EXPECT_EQ(object.flags, 0u);
    EXPECT_EQ(object.objLink, 0);
    EXPECT_EQ(object.respawn[1], 0);
    EXPECT_FALSE(object.job || object.animation || object.message);
    EXPECT_EQ(object.id, 7);
    EXPECT_EQ(object.texSpeed.y, 2.0f);
    EXPECT_EQ(object.fadeTime, 400);
}

TEST(LevelObject, CopyIsDeepAndLeavesRuntimeLinksBehind)
{
    LevelObject source("tree");
    LevelObject other;
    source.id = 4;
    source.objectClass = ObjectClass::Worker;
    source.flags = kFlagAnimated | kFlagMessage;
    source.box.Set({5.0f, 6.0f}, {7.0f, 8.0f}, 0.0f);
    source.links = {1, 2, 3};
    source.animation = std::make_unique<ObjectAnimation>();
    source.animation->currentFrame = 5;
    source.animation->timer = 33.0f;
    source.message = MessageRecord{{1, 2, 3, 4, 5, 6, 7}};
    source.linkedObject = &other;
    source.job = std::make_unique<WorkerJob>();
    source.respTime = 900;

    LevelObject copy;
    // The copy gets its own animation at the same frame, but the 33 ms gathered towards the next
    // frame are dropped. The linked object, the job and the response time belong to the running
    // source and start empty in the copy.
    source.CopyTo(copy);
    EXPECT_EQ(copy.id, 4);
    EXPECT_EQ(copy.textureName, "tree");
    EXPECT_TRUE(copy.Is(ObjectClass::Worker));
    EXPECT_EQ(copy.flags, source.flags);
    EXPECT_EQ(copy.box.centre.y, 6.0f);
    EXPECT_EQ(copy.links, source.links);
    ASSERT_TRUE(copy.animation);
    EXPECT_NE(copy.animation.get(), source.animation.get());
    EXPECT_EQ(copy.animation->currentFrame, 5);
    EXPECT_EQ(copy.animation->timer, 0.0f);
    EXPECT_EQ(copy.message, source.message);
    EXPECT_EQ(copy.linkedObject, nullptr);
    EXPECT_EQ(copy.job, nullptr);
    EXPECT_EQ(copy.respTime, 0);
}

TEST(LevelObject, HitTestGrowsInMiniGames)
{
    LevelObject object;
    object.box.Set({0.0f, 0.0f}, {10.0f, 10.0f}, 0.0f);
    EXPECT_TRUE(object.HitTest({9.0f, 0.0f}, false));
    EXPECT_FALSE(object.HitTest({20.0f, 0.0f}, false));
    // With a half width of 10 the point at 20 is well outside, so only the margin added for
    // mini-games can reach it.
    EXPECT_TRUE(object.HitTest({20.0f, 0.0f}, true));
    object.box.Set({0.0f, 0.0f}, {0.0f, 10.0f}, 0.0f);
    // A box without width is never hit, not even at its centre and with the margin.
    EXPECT_FALSE(object.HitTest({0.0f, 0.0f}, true));
}

TEST(LevelObject, VisibleUnlessWhollyOutsideTheView)
{
    // The view spans x from -100 to 100 and y from 50 down to -50. An unturned box centred at x
    // 115 begins at 95 and is seen, while one at 121 begins at 101 and is not. Turned by 45
    // degrees, its half extent grows from 20 to (20 + 10) x 0.707 = 21.2, so at 121 it reaches
    // back to 99.8 and is seen.
    const Rect view{-100.0f, 50.0f, 100.0f, -50.0f};
    const struct
    {
        Vec2 centre;
        float angle;
        bool visible;
    } cases[] = {
        {{0, 0}, 0, true},   {{115, 0}, 0, true},  {{121, 0}, 0, false}, {{0, 61}, 0, false},
        {{0, -55}, 0, true}, {{121, 0}, 45, true}, // a turned box reaches further
    };
    for (const auto& c : cases) {
        LevelObject object;
        object.box.Set(c.centre, {20.0f, 10.0f}, c.angle);
        EXPECT_EQ(object.IsVisibleIn(view), c.visible) << c.centre.x << "," << c.centre.y;
    }
}

TEST(LevelObject, RespawnNeedsAMaximumAndNoSway)
{
    LevelObject object;
    // The second value is the maximum: {0, 5} respawns and {5, 0} does not, whatever the first
    // value is. The sway flag overrules a valid maximum.
    object.respawn = {0, 5};
    EXPECT_TRUE(object.CanRespawn());
    object.flags = kFlagSway;
    EXPECT_FALSE(object.CanRespawn());
    object.flags = 0;
    object.respawn = {5, 0};
    EXPECT_FALSE(object.CanRespawn());
}

TEST(LevelObject, AnchorFromOwnOrBackPointerDescription)
{
    ObjectDesc desc;
    desc.offs = 30;
    LevelObject resource;
    resource.objectClass = ObjectClass::Respawning;
    resource.description = &desc;
    EXPECT_EQ(resource.GetAnchorOffset().y, -30.0f);

    LevelObject waypoint;
    waypoint.objectClass = ObjectClass::Waypoint;
    EXPECT_EQ(waypoint.GetAnchorOffset().y, 0.0f);
    waypoint.backPointer = &resource;
    EXPECT_EQ(waypoint.GetAnchorOffset().y, -30.0f);
    // The back pointer is still set here. Only the class differs, so it has to be checked whenever
    // the anchor is asked for.
    resource.objectClass = ObjectClass::Building; // only a resource lends its anchor
    EXPECT_EQ(waypoint.GetAnchorOffset().y, 0.0f);
}

TEST(LevelObject, AttachingAnUnknownEffectLeavesNoFlag)
{
    LevelObject object;
    // The flag is set beforehand so that a failed attach has to clear it, not merely refrain from
    // setting it.
    object.flags = kFlagHasEffect;
    EXPECT_EQ(object.AttachEffect("no_such_effect"), nullptr);
    EXPECT_FALSE(object.Has(kFlagHasEffect));
    EXPECT_EQ(object.attachedEffect, nullptr);
}

} // namespace
