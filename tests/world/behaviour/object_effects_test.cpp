// Effects attached to objects, the objective sign's place, the effects
// of finished work and the level's effect list.
#include <gtest/gtest.h>

#include "engine/effects/effect_manager.h"
#include "engine/effects/particle_effect.h"
#include "tests/engine/effects/effect_fixture.h"
#include "tests/world/behaviour/behaviour_fixture.h"
#include "tools/effectgen/pyro_writer.h"
#include "world/tables/object_desc.h"
#include "world/tables/object_particles.h"

namespace {

// Adds real effect files and an effect manager to the behaviour fixture, so that effects can emit,
// age and finish during the tests.
class ObjectEffectsTest : public BehaviourTest
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp returns from that function only; this wrapper stops
        // here as well, before anything relies on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(BehaviourTest::SetUp());
        // A layer that does not loop, with short-lived particles. It gives "puff" an end to reach,
        // while the effects built from the default layer serve the tests that need one still
        // running.
        LayerSpec once;
        once.loop = false;
        once.duration = 0.1f;
        once.life = 0.1f;
        for (const char* name : {"spark", "objective", "fog01"})
            WriteEffect(name, EffectOf({LayerSpec{}}));
        WriteEffect("puff", EffectOf({once}));
        // The order matters: the files are written first, then mounted, and only then is the
        // manager created and initialised.
        Mount();
        CreateEffectManager();
        g_effectManager->Init();
    }

    void TearDown() override
    {
        // The level lets go of its effects while the manager still exists. The base TearDown
        // resets the level too, but by then the manager is gone.
        level.Reset();
        delete g_effectManager;
        BehaviourTest::TearDown();
    }

    void WriteEffect(const std::string& name, const PyroFileData& data)
    {
        // The name given here is the one AttachEffect takes: "spark" is stored as
        // effects/spark.pyro. The string is built from a range, so zero bytes in the binary data
        // do not cut it short.
        const std::vector<uint8_t> bytes = WritePyroFile(data);
        Write("effects/" + name + ".pyro", std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(ObjectEffectsTest, AttachedEffectFollowsItsObject)
{
    LevelObject& cart = Add(1, ObjectClass::Plain, 0, {10.0f, 20.0f});
    behaviour.AttachEffect(cart, "spark");
    ASSERT_NE(cart.attachedEffect, nullptr);
    EXPECT_TRUE(cart.Has(kFlagHasEffect));
    // The offset is set after attaching and read at each draw. At the first place the effect sits
    // at (10 + 1, 20 + 2), which the kit reports as (-11, -22).
    cart.attachedEffect->offset = {1.0f, 2.0f};
    for (const Vec2 where : {Vec2{10.0f, 20.0f}, Vec2{-50.0f, 5.0f}, Vec2{300.0f, -100.0f}}) {
        cart.box.centre = where;
        level.Draw(16.0f);
        const ParticleEffect* effect = cart.attachedEffect->GetEffect();
        EXPECT_EQ(effect->GetX(), -(where.x + 1.0f)); // the kit's negated position
        EXPECT_EQ(effect->GetY(), -(where.y + 2.0f));
        EXPECT_GT(effect->GetElapsed(), 0.0f);
    }

    behaviour.AttachEffect(cart, "missing"); // the old one plays out; no new one
    EXPECT_EQ(cart.attachedEffect, nullptr);
    EXPECT_FALSE(cart.Has(kFlagHasEffect));
    ASSERT_EQ(level.effects.Size(), 1u);
    EXPECT_FALSE(level.effects.At(0).GetEffect()->IsEmitting());
}

TEST_F(ObjectEffectsTest, FollowUpShownAsAGhostAdvancesItsEffectsOnceAFrame)
{
    LevelObject& site = Add(1, ObjectClass::Plain, kFlagReachable);
    LevelObject& torch = Add(3); // drawn between the ghost and the house
    behaviour.AttachEffect(torch, "spark");
    LevelObject& house = Add(2, ObjectClass::Building, kFlagHidden);
    site.linkedObject = &house;
    behaviour.AttachEffect(house, "spark");
    // The house's effect is met twice in this frame, once through the site's ghost and once in the
    // house's own turn. Advancing it both times would give 0.04 seconds in place of 0.02.
    level.Draw(20.0f);
    EXPECT_FLOAT_EQ(house.attachedEffect->GetEffect()->GetElapsed(), 0.02f);
}

TEST_F(ObjectEffectsTest, ObjectiveSignStaysBelowTheTopPanels)
{
    ObjectDesc desc;
    desc.offs = 40;
    struct Case
    {
        float x;
        float y;
        float offsetY;
    };
    // The sign hangs 40 below the object's y unless that is still above the limit, when the offset
    // becomes the limit minus y: 260 - 310 = -50 and 260 - 350 = -90. Over a gap between the
    // panels the limit is 275, hence 275 - 350 = -75.
    const Case cases[] = {
        {0.0f, 100.0f, -40.0f},                              // well below: the anchor offset
        {0.0f, 310.0f, -50.0f},                              // 270 is over the limit of 260
        {0.0f, 350.0f, -90.0f},   {-300.0f, 350.0f, -75.0f}, // over a gap: 275
        {300.0f, 350.0f, -75.0f}, {-440.0f, 350.0f, -90.0f}, // the gaps' edges belong to the middle
        {365.0f, 350.0f, -90.0f},
    };
    for (const Case& c : cases) {
        LevelObject& house = Add(1, ObjectClass::Building, kFlagQuest, {c.x, c.y});
        house.description = &desc;
        behaviour.Prepare(house);
        ASSERT_NE(house.attachedEffect, nullptr);
        EXPECT_FLOAT_EQ(house.attachedEffect->offset.y, c.offsetY) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(house.attachedEffect->offset.x, 0.0f);
        // Empties the level so that the next case can create its own object with id 1.
        level.Reset();
    }
    screen.wide = true; // the wide layout has room above
    LevelObject& house = Add(1, ObjectClass::Building, kFlagQuest, {0.0f, 350.0f});
    house.description = &desc;
    // At y = 350 the sign ends up at 310, above both limits of the narrow layout, and is left
    // there. Attaching by name places the sign just as Prepare does.
    behaviour.AttachEffect(house, "objective");
    EXPECT_FLOAT_EQ(house.attachedEffect->offset.y, -40.0f);
}

TEST_F(ObjectEffectsTest, PrepareDevelopsFogAndStartsSpriteParticles)
{
    Write("objects_particles.xml",
          R"(<Particles><Object spr="torch" par="spark" x="3" y="4"/></Particles>)");
    Mount();
    LoadObjectParticles();
    LevelObject& fog = Add(1, ObjectClass::FogPatch);
    behaviour.AttachEffect(fog, "fog01");
    LevelObject& torch = level.objects.Create("torch", 2, {5.0f, 6.0f});
    LevelObject& unlit = level.objects.Create("torch", 3, {});
    unlit.flags = kFlagHidden;
    // Prepare runs the fog ahead by two seconds, so it is already spread out on its first draw. It
    // starts the listed particles for the visible torch but not for the hidden one, which gets
    // them when it is made active below.
    for (size_t i = 0; i < level.objects.Size(); ++i)
        behaviour.Prepare(level.objects[i]);
    EXPECT_FLOAT_EQ(fog.attachedEffect->GetEffect()->GetElapsed(), 2.0f); // seconds
    ASSERT_NE(torch.particleEffect, nullptr);
    EXPECT_EQ(torch.particleEffect->offset.x, 3.0f);
    EXPECT_EQ(unlit.particleEffect, nullptr);

    behaviour.SetActive(unlit, true);
    EXPECT_NE(unlit.particleEffect, nullptr);
    behaviour.ToggleActive(torch); // hidden: its particles play out
    EXPECT_TRUE(torch.IsHidden());
    EXPECT_EQ(torch.particleEffect, nullptr);
    EXPECT_EQ(level.effects.Size(), 1u);
    LoadObjectParticles();
}

TEST_F(ObjectEffectsTest, DetachedAndFadedOutEffectsPlayOutUnlessDroppedAtOnce)
{
    LevelObject& torch = Add(1, ObjectClass::Plain, kFlagSway);
    behaviour.AttachEffect(torch, "spark");
    // The second argument chooses the ending: true drops the effect at once, false stops its
    // emission and moves it to the level's list, where its living particles finish.
    behaviour.DetachEffect(torch, true);
    EXPECT_EQ(torch.attachedEffect, nullptr);
    EXPECT_FALSE(torch.Has(kFlagHasEffect));
    EXPECT_EQ(level.effects.Size(), 0u);

    behaviour.AttachEffect(torch, "spark");
    behaviour.DetachEffect(torch, false);
    EXPECT_EQ(torch.attachedEffect, nullptr);
    ASSERT_EQ(level.effects.Size(), 1u);
    EXPECT_FALSE(level.effects.At(0).GetEffect()->IsEmitting());

    torch.particleEffect = std::make_unique<LevelEffectItem>("spark", torch.box.centre);
    behaviour.StartFade(torch, -1, 0.0f); // a fade out lets the sprite's particles go
    EXPECT_EQ(torch.particleEffect, nullptr);
    // Nothing has been drawn since the detach above, so that effect is still listed beside the
    // sprite's particles.
    EXPECT_EQ(level.effects.Size(), 2u);
}

TEST_F(ObjectEffectsTest, FinishedEffectsAreDroppedFromObjectsAndTheLevel)
{
    LevelObject& spot = Add(1, ObjectClass::EffectSpot);
    behaviour.AttachEffect(spot, "puff");
    ASSERT_NE(spot.attachedEffect, nullptr);
    // The limit of 200 draws of 20 ms, four seconds in all, lets the test fail rather than hang if
    // the effect never ends.
    for (int i = 0; i < 200 && spot.attachedEffect; ++i)
        level.Draw(20.0f);
    EXPECT_EQ(spot.attachedEffect, nullptr); // dropped once its particles are gone
    EXPECT_FALSE(spot.Has(kFlagHasEffect));

    level.PlayEffect("puff", {});
    for (int i = 0; i < 200 && level.effects.Size() > 0; ++i)
        level.Draw(20.0f);
    EXPECT_EQ(level.effects.Size(), 0u);
}

TEST_F(ObjectEffectsTest, DoneEffectNamesFollowTheLinkedObjectAndDescription)
{
    ObjectDesc counted;
    counted.coll = 3;
    ObjectDesc plain;
    LevelObject building;
    building.objectClass = ObjectClass::Building;
    LevelObject resource;
    resource.objectClass = ObjectClass::Respawning;
    struct Case
    {
        const ObjectDesc* desc;
        LevelObject* linked;
        const char* effect; // null: none
    };
    // A linked building comes first, even over a count. Next a count above zero picks a numbered
    // name, padded to two digits: 3 gives "collect03". Without a count the name is plain
    // "collect", except that a linked resource then plays nothing.
    const Case cases[] = {
        {&counted, &building, "build"}, {&counted, nullptr, "collect03"},
        {&plain, nullptr, "collect"},   {nullptr, nullptr, "collect"},
        {&plain, &resource, nullptr},   {&counted, &resource, "collect03"},
    };
    for (const Case& c : cases) {
        LevelObject& tree = Add(1, ObjectClass::Plain, kFlagHasEffect);
        tree.description = c.desc;
        tree.linkedObject = c.linked;
        behaviour.PlayDoneEffect(tree);
        EXPECT_FALSE(tree.Has(kFlagHasEffect));
        if (c.effect) {
            ASSERT_EQ(level.effects.Size(), 1u) << c.effect;
            // The fixture writes no effect files under these names, so the entry is checked by its
            // name alone.
            EXPECT_EQ(level.effects.At(0).GetName(), c.effect);
        } else {
            EXPECT_EQ(level.effects.Size(), 0u);
        }
        level.Reset();
    }
}

} // namespace
