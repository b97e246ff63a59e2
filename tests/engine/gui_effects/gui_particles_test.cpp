/*
 * Checks the control that shows a particle effect inside the GUI: how it finds its effect by name,
 * moves and runs it, draws it, and is placed by its layout attributes. SetUp compiles a small
 * effect description into the scratch folder, and StartEffects then mounts that folder and starts
 * the effect manager. Controls have to be made after that, since they look up their effect when
 * they are built. Drawing is judged by the calls that the recording device logs.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/effects/effect_manager.h"
#include "engine/effects/particle_effect.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_particles.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_rotator.h"
#include "engine/gui/gui_scissor.h"
#include "tests/engine/gui_controls/gui_test_services.h"
#include "tools/effectgen/effect_description.h"
#include "tools/effectgen/pyro_writer.h"

namespace {

// A looping glow of small dots, drawn with blend mode 1.
constexpr const char* kGlowEffect = R"(<effect>
  <shape id="1"><frame draw="soft_dot" size="8" colour="ffffff"/></shape>
  <emitter name="dots">
    <layer name="glow" shape="1" blend="glow" loop="1" rate="50" life_min="1" life_max="1"
           size="4"/>
  </emitter>
</effect>)";

// The GUI services plus the effect manager over "effects/glow.pyro".
class ParticlesTest : public GuiServicesTest
{
protected:
    void SetUp() override
    {
        GuiServicesTest::SetUp();
        PyroFileData data;
        std::string error;
        // The description goes through the same builder and writer as the effect tool, so the
        // manager loads a real file in the current format rather than bytes kept by hand.
        ASSERT_TRUE(BuildEffect(kGlowEffect, m_scratch.Path().string(), data, error)) << error;
        const std::vector<uint8_t> bytes = WritePyroFile(data);
        std::filesystem::create_directories(m_scratch.Path() / "effects");
        std::ofstream(m_scratch.Path() / "effects" / "glow.pyro", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    void TearDown() override
    {
        // Goes before the base fixture takes down the services under it, the reverse of the order
        // in which they were made.
        delete g_effectManager;
        GuiServicesTest::TearDown();
    }

    void StartEffects()
    {
        // Mounting comes first because Init has to find effects/glow.pyro. A test that needs
        // further files writes them before this call.
        Mount();
        CreateEffectManager();
        g_effectManager->Init();
        ASSERT_TRUE(g_effectManager->HasEffect("glow"));
    }

    static GUIParticles& AsParticles(const std::unique_ptr<GUIControl>& control)
    {
        auto* particles = dynamic_cast<GUIParticles*>(control.get());
        // Not an ASSERT, since GoogleTest allows fatal assertions only in functions that return
        // void. The reference is good only as long as the caller keeps the control.
        EXPECT_NE(particles, nullptr);
        return *particles;
    }
};

TEST_F(ParticlesTest, EffectIsMadeByNameAndFollowsTheControlNegated)
{
    StartEffects();
    auto control = MakeControl(R"(<particles id="7" tag="3" particles="glow" x="120" y="-40"/>)");
    GUIParticles& particles = AsParticles(control);
    EXPECT_EQ(particles.GetKind(), kControlParticles);
    EXPECT_EQ(particles.GetTag(), 3);
    EXPECT_TRUE(particles.IsPassThrough());
    EXPECT_FALSE(particles.IsEnabled());
    EXPECT_EQ(particles.GetEffectName(), "glow");
    // With no size given the control is 1 x 1, which puts its centre at (120.5, -39.5).
    ExpectRect(particles.GetRect(), {120, -40, 121, -39});
    const ParticleEffect* effect = particles.GetEffect();
    ASSERT_NE(effect, nullptr);

    particles.Update(16.0f);
    // The effect sits at the control's centre with both signs turned: (120.5, -39.5) becomes
    // (-120.5, 39.5).
    EXPECT_FLOAT_EQ(effect->GetX(), -120.5f);
    EXPECT_FLOAT_EQ(effect->GetY(), 39.5f);
    // Update takes milliseconds, while the effect counts seconds.
    EXPECT_FLOAT_EQ(effect->GetElapsed(), 0.016f);

    particles.Move({-20.0f, 10.0f});
    EXPECT_FLOAT_EQ(effect->GetX(), -120.5f) << "moved on the next update";
    // Move changed only the control, whose centre is now (100.5, -29.5). The effect takes the new
    // place in Update, so a control that is moved but not updated draws at the old one.
    particles.Update(16.0f);
    EXPECT_FLOAT_EQ(effect->GetX(), -100.5f);
    EXPECT_FLOAT_EQ(effect->GetY(), 29.5f);
}

TEST_F(ParticlesTest, DrawShowsTheEffectAndLeavesAlphaBlending)
{
    StartEffects();
    auto control = MakeControl(R"(<particles particles="glow" x="0" y="0"/>)");
    GUIParticles& particles = AsParticles(control);
    // Half a second in small steps gives the emitter time to make dots; a new effect may have none
    // to draw.
    for (int i = 0; i < 10; ++i)
        particles.Update(50.0f);
    m_device->log.clear();
    particles.Draw();
    // Quads are batched, so the draw calls are sure to be in the log only after a flush.
    m_renderer->Flush();
    ASSERT_GT(m_device->Count("DrawIndexed"), 0);
    // One switch is enough for all the dots, as they share a layer and so a blend mode.
    EXPECT_EQ(m_device->Count("SetBlendMode 1"), 1);
    std::string lastBlend;
    for (const std::string& entry : m_device->log)
        if (entry.starts_with("SetBlendMode"))
            lastBlend = entry;
    // The control has to put mode 0 back itself, or whatever is drawn next would glow as well.
    EXPECT_EQ(lastBlend, "SetBlendMode 0");

    particles.SetVisible(false);
    m_device->log.clear();
    particles.Draw();
    m_renderer->Flush();
    EXPECT_EQ(m_device->Count("DrawIndexed"), 0) << "hidden";
}

TEST_F(ParticlesTest, WithoutALoadedEffectNothingRunsOrDraws)
{
    StartEffects();
    for (const char* element : {R"(<particles particles="missing"/>)", R"(<particles/>)"}) {
        SCOPED_TRACE(element);
        auto control = MakeControl(element);
        GUIParticles& particles = AsParticles(control);
        EXPECT_EQ(particles.GetEffect(), nullptr);
        // Cleared after the control is built, so that the empty log speaks for Update, Draw and
        // Flush alone.
        m_device->log.clear();
        particles.Update(100.0f);
        particles.Draw();
        m_renderer->Flush();
        EXPECT_TRUE(m_device->log.empty());
    }
    // No effect manager at all.
    delete g_effectManager;
    auto control = MakeControl(R"(<particles particles="glow"/>)");
    EXPECT_EQ(AsParticles(control).GetEffect(), nullptr);
    // The name is kept even though no effect could be made from it.
    EXPECT_EQ(AsParticles(control).GetEffectName(), "glow");
}

TEST_F(ParticlesTest, InsideAParentOnlyTheEdgeLettersMeasureFromIt)
{
    GUIPic parent(1, -100, -50, 200, 100, nullptr); // (-100, -50) to (100, 50)
    struct Case
    {
        std::string bind;
        float x1, y1;
    };
    // x 20, y 10 as written; no centring on the parent.
    const Case cases[] = {
        {"", 20, 10}, {"l", -80, 10}, {"r", 80, 10}, {"t", 20, 40}, {"b", 20, -40}, {"rb", 80, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bind \"" + c.bind + "\"");
        auto control =
            MakeControl("<particles x=\"20\" y=\"10\" bind=\"" + c.bind + "\"/>", &parent);
        ExpectRect(AsParticles(control).GetRect(), {c.x1, c.y1, c.x1 + 1, c.y1 + 1});
    }
    // Without a parent, placed on the screen.
    auto control = MakeControl(R"(<particles x="20" y="10" bind="l"/>)");
    // The screen is 1024 wide with 0 in the middle, so its left edge is -512 and x becomes -512 +
    // 20 = -492.
    ExpectRect(AsParticles(control).GetRect(), {-492, 10, -491, 11});
}

TEST_F(ParticlesTest, LayoutFileBuildsTheEffectControls)
{
    WriteFile("scene.xml", R"(<controls>
  <scissor id="1" on="1" x="-200" y="-150" w="400" h="300"/>
  <scissor id="2" on="0"/>
  <rotator id="3" angle="0" angle_change="226.19"/>
  <rotator id="4"/>
  <particles id="5" particles="glow" x="120" y="-40"/>
</controls>)");
    StartEffects();
    GUIControlList list;
    list.LoadLayout("scene", false);
    ASSERT_EQ(list.GetControls().size(), 5u);
    const auto& controls = list.GetControls();
    // The class has to be tested by a cast, because a rotator reports the same kind as a scissor.
    EXPECT_NE(dynamic_cast<GUIScissor*>(controls[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<GUIScissor*>(controls[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<GUIRotator*>(controls[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<GUIRotator*>(controls[3].get()), nullptr);
    const auto* particles = dynamic_cast<GUIParticles*>(controls[4].get());
    ASSERT_NE(particles, nullptr);
    // Set only because the effect manager was running before the layout was loaded.
    EXPECT_NE(particles->GetEffect(), nullptr);
}

} // namespace
