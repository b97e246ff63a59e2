// Effects the level file attaches to fog patches and effect spots, and the
// fog pass that draws them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/effects/effect_manager.h"
#include "engine/effects/particle_effect.h"
#include "tests/engine/gui_controls/gui_test_services.h"
#include "tools/effectgen/effect_description.h"
#include "tools/effectgen/pyro_writer.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/tables/particle_info.h"

namespace {

// A looping emitter at rate 50, so an effect built from this keeps emitting until it is told to
// stop. The fog pass test relies on that to tell a steady patch from a fading one.
constexpr const char* kDots = R"(<effect>
  <shape id="1"><frame draw="soft_dot" size="8" colour="ffffff"/></shape>
  <emitter name="dots">
    <layer name="dots" shape="1" loop="1" rate="50" life_min="1" life_max="1" size="4"/>
  </emitter>
</effect>)";

// The renderer on a recording device and an effect manager holding "fog01"
// and "spark".
class LevelEffectsTest : public GuiServicesTest
{
protected:
    void SetUp() override
    {
        // The order below matters: the base class sets up the services, the files must be on disk
        // before Mount, and the effect manager is asked for "fog01" only after Init.
        GuiServicesTest::SetUp();
        std::filesystem::create_directories(m_scratch.Path() / "effects");
        // Both effects get the same content, so the tests tell them apart by name alone.
        for (const char* name : {"fog01", "spark"}) {
            PyroFileData data;
            std::string error;
            ASSERT_TRUE(BuildEffect(kDots, m_scratch.Path().string(), data, error)) << error;
            const std::vector<uint8_t> bytes = WritePyroFile(data);
            std::ofstream(m_scratch.Path() / "effects" / (std::string(name) + ".pyro"),
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        // An effect spot of subclass 3 looks up this id: effect "spark", moved by (5, -7).
        WriteFile("particles_info.xml",
                  R"(<Particles><Particle id="3" effect="spark" x="5" y="-7"/></Particles>)");
        Mount();
        LoadParticleInfo();
        CreateEffectManager();
        g_effectManager->Init();
        ASSERT_TRUE(g_effectManager->HasEffect("fog01"));
    }

    void TearDown() override
    {
        // The level is a member and would outlive this method, so its effects are released here
        // while the effect manager still exists. The base class comes last.
        level.Reset();
        delete g_effectManager;
        GuiServicesTest::TearDown();
    }

    bool Read(const std::string& text) { return level.ReadXml(text.data(), text.size()); }

    Level level;
};

TEST_F(LevelEffectsTest, VisibleFogPatchesCarryTheirFog)
{
    // A patch's subclass gives the number in its effect's name: 1 asks for "fog01", 2 for "fog02".
    // The spot, class 4, goes through the particle table instead, with its subclass as the id.
    ASSERT_TRUE(Read(R"(<level mode="2">
        <object id="1" class="5" subclass="1" pos="30,40"/><object id="2" class="5" subclass="1" flags="i"/>
        <object id="3" class="5" subclass="0"/><object id="4" class="5" subclass="2"/>
        <object id="5" class="4" subclass="3" pos="-10,20"/></level>)"));
    const LevelObject& fog = *level.FindObject(1);
    ASSERT_TRUE(fog.attachedEffect);
    EXPECT_EQ(fog.attachedEffect->GetName(), "fog01");
    EXPECT_TRUE(fog.Has(kFlagHasEffect));
    EXPECT_EQ(fog.attachedEffect->point.x, 30.0f);
    EXPECT_EQ(fog.attachedEffect->GetEffect()->GetX(), -30.0f); // stored negated
    EXPECT_FALSE(level.FindObject(2)->attachedEffect);          // hidden
    EXPECT_FALSE(level.FindObject(3)->attachedEffect);          // no number
    EXPECT_FALSE(level.FindObject(4)->attachedEffect);          // "fog02" does not exist
    EXPECT_FALSE(level.FindObject(4)->Has(kFlagHasEffect));

    const LevelObject& spot = *level.FindObject(5);
    ASSERT_TRUE(spot.attachedEffect);
    EXPECT_EQ(spot.attachedEffect->GetName(), "spark");
    EXPECT_EQ(spot.attachedEffect->offset.x, 5.0f);
    EXPECT_EQ(spot.attachedEffect->offset.y, -7.0f);
}

TEST_F(LevelEffectsTest, FogPassDrawsPatchEffectsAndStopsFadingOnes)
{
    // Both patches get "fog01"; only the second has an alpha state, and that is what makes the fog
    // pass stop its emitter.
    ASSERT_TRUE(Read(R"(<level mode="2"><object id="1" class="5" subclass="1"/>
        <object id="2" class="5" subclass="1" alpha_state="-1,900"/></level>)"));
    // Taken before the Draw, so that the last check can show the pass kept the same effect and did
    // not replace it.
    ParticleEffect* steady = level.FindObject(1)->attachedEffect->GetEffect();
    ParticleEffect* fading = level.FindObject(2)->attachedEffect->GetEffect();
    level.Draw(50.0f);
    EXPECT_GT(steady->GetElapsed(), 0.0f); // advanced by the frame time
    EXPECT_TRUE(steady->IsEmitting());
    EXPECT_FALSE(fading->IsEmitting());
    EXPECT_TRUE(level.objectEffects.empty());
    // Both items stay with their patches.
    EXPECT_EQ(level.FindObject(2)->attachedEffect->GetEffect(), fading);
}

TEST_F(LevelEffectsTest, LevelEffectsPlayOutAndPausedLevelsHoldThem)
{
    level.PlayEffect("spark", {1.0f, 2.0f});
    level.PlayGroundEffect("spark", {3.0f, 4.0f});
    level.PlayEffect("", {});
    level.PlayEffect("no_such_effect", {});
    // Three of the calls above aim at this list and two items arrive: one of the bad names is
    // refused at once, the other leaves an item without an effect until the next Draw.
    ASSERT_EQ(level.effects.Size(), 2u);
    level.Draw(50.0f);
    EXPECT_EQ(level.effects.Size(), 1u); // the one without an effect is gone
    const ParticleEffect& effect = *level.effects.At(0).GetEffect();
    const float elapsed = effect.GetElapsed();
    EXPECT_GT(elapsed, 0.0f);

    struct PausedScreen : LevelScreen
    {
        bool IsPausedByMenu() const override { return true; }
    } paused;
    // While the screen reports a pause, another 50 ms must leave the elapsed time exactly as it
    // was.
    level.SetScreen(&paused);
    level.Draw(50.0f);
    EXPECT_EQ(effect.GetElapsed(), elapsed);
    // The screen is a local and the level lives on in the fixture, so the pointer is taken back
    // before the screen goes out of scope.
    level.SetScreen(nullptr);
    level.Reset();
    EXPECT_EQ(level.effects.Size(), 0u);
    EXPECT_EQ(level.groundEffects.Size(), 0u);
}

} // namespace
