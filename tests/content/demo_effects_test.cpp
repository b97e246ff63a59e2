// The demo game folder's effect files load through the effect manager.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/effects/effect_manager.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/particle_emitter.h"
#include "engine/files/file_system.h"
#include "tests/content/game_folder_fixture.h"

namespace {
// Loads the effect files through an effect manager and steps five named effects for about a
// second. The test creates the manager itself, after the services, so TearDown deletes it before
// the base class releases them and closes down the GL window.
class DemoEffectsTest : public GameFolderTest
{
protected:
    void SetUp() override { StartServices(KALVERIN_GAME_DIR); }
    void TearDown() override
    {
        delete g_effectManager;
        GameFolderTest::TearDown();
    }
};

TEST_F(DemoEffectsTest, EveryEffectFileLoadsAndRuns)
{
    const std::vector<ListedFile> files = g_fileSystem->ListFiles("effects/", ".pyro");
    CreateEffectManager();
    g_effectManager->Init();
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(g_effectManager->GetEffectCount(), files.size()) << "a file was rejected";
    for (const char* name : {"weather", "sparkles", "bonus", "firework", "trophy"}) {
        SCOPED_TRACE(name);
        // Owned by this pass of the loop, so the effect is gone before TearDown deletes the
        // manager.
        std::unique_ptr<ParticleEffect> effect = g_effectManager->CreateEffect(name);
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->GetEmitters().empty());
        size_t mostParticles = 0;
        // 30 frames of 33 ms make 990 ms.
        for (int frame = 0; frame < 30; ++frame) {
            effect->Update(33.0f);
            size_t particles = 0;
            for (const auto& emitter : effect->GetEmitters())
                particles += emitter->GetParticleCount();
            // The peak is kept because a short burst may have died out by the last frame.
            mostParticles = std::max(mostParticles, particles);
        }
        EXPECT_GT(mostParticles, 0u) << "nothing emitted in its first second";
    }
}
} // namespace
