// Attackers: they rest, switch to their attack picture after the wait,
// strike at the hero on their last frame and rest again; a hit attacker
// comes back.
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "tests/support/recording_render_device.h"
#include "tests/support/scoped_services.h"
#include "tests/support/scripted_random.h"
#include "tests/world/minigame/mini_game_fixture.h"

namespace {

class AttackerTest : public MiniGameTest
{
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        renderer = std::make_unique<Renderer>(RecordingRenderDevice::Make(device));
        ASSERT_TRUE(renderer->Init(false, false));
        CreateTextureManager();
        services.Hold(g_textureManager);
        CreateSpriteRegistry();
        services.Hold(g_spriteRegistry);
        for (const char* name : {"snake", "snake_a", "snake_attack"})
            MakeSprite(name);
    }

    void TearDown() override
    {
        MiniGameTest::TearDown();
        services.Release();
        renderer.reset();
    }

    static void MakeSprite(const std::string& name)
    {
        std::vector<uint8_t> pixels(16 * 16 * 4, 0xFF);
        ASSERT_NE(g_textureManager->CreateFromPixels(name, 16, 16, kPixelFormatArgb,
                                                     kTextureHasAlpha, pixels.data()),
                  nullptr);
    }

    // The attacker 60 (four frames) at spot 6, which waits 300 ms plus a
    // draw below 100 ms between attacks.
    void LoadAttacker(const std::string& texture, int count = 2)
    {
        MiniGamePhase phase = Phase(0, count, 0);
        phase.effect2 = "bite_fx";
        Load(R"(
  <object id="6" class="3" subclass="13" pos="0,0" size="10,10" respawn="3,1" obj_link="60"/>
  <object id="60" tex=")" +
                 texture + R"(" class="0" pos="40,30" size="16,16" sprite="4,1,50,0,4,0"/>)",
             phase);
    }

    ScopedServices services;
    RecordingRenderDevice* device = nullptr;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(AttackerTest, RestsAttacksStrikesAtTheLastFrameAndRestsAgain)
{
    ScriptedRandom random{0};
    LoadAttacker("snake");
    LevelObject& spot = Object(6);
    LevelObject& snake = Object(60);
    snake.animation->currentFrame = 2;
    Step(100.0f); // no wait yet: the attack begins
    EXPECT_TRUE(spot.Has(kFlagBusy));
    EXPECT_EQ(snake.textureName, "snake_a");
    EXPECT_EQ(snake.animation->currentFrame, 0);
    ASSERT_EQ(Effects(), (std::vector<std::string>{"bite_fx"}));
    EXPECT_EQ(level.effects.At(0).point.x, 40.0f);
    EXPECT_EQ(hud.heroHits, 0);

    Step(100.0f, 3); // the animation has not reached its last frame
    EXPECT_EQ(hud.heroHits, 0);
    snake.animation->currentFrame = 3;
    Step(100.0f); // the strike
    EXPECT_EQ(hud.heroHits, 1);
    EXPECT_FALSE(spot.Has(kFlagBusy));
    EXPECT_EQ(snake.textureName, "snake");
    EXPECT_EQ(spot.respTime, 300);

    Step(100.0f, 2);
    EXPECT_FALSE(spot.Has(kFlagBusy));
    Step(100.0f); // the rest is over
    EXPECT_TRUE(spot.Has(kFlagBusy));
    EXPECT_EQ(snake.textureName, "snake_a");
    EXPECT_EQ(hud.heroHits, 1);
}

TEST_F(AttackerTest, InactiveWhileTheCountIsUsed)
{
    LoadAttacker("snake", 0);
    Step(100.0f, 10);
    EXPECT_FALSE(Object(6).Has(kFlagBusy));
    EXPECT_EQ(Object(6).respTime, 0);
    EXPECT_EQ(Object(60).textureName, "snake");
    EXPECT_TRUE(Effects().empty());
}

TEST_F(AttackerTest, HitAttackerComesBackRestingWithAFastFadeIn)
{
    ScriptedRandom random{50};
    LoadAttacker("snake");
    Step(100.0f);
    LevelObject& spot = Object(6);
    LevelObject& snake = Object(60);
    ASSERT_EQ(snake.textureName, "snake_a");
    // The click hides it and marks the spot.
    snake.flags |= kFlagHidden;
    spot.flags |= kFlagDone;
    Step(100.0f);
    EXPECT_FALSE(snake.IsHidden());
    EXPECT_FALSE(spot.Has(kFlagDone));
    EXPECT_EQ(snake.textureName, "snake");
    EXPECT_EQ(spot.respTime, 350);
    EXPECT_EQ(snake.fadeDirection, 2); // its respawn makes it a fading object
    EXPECT_EQ(snake.box.Alpha(), 0);
    EXPECT_EQ(hud.heroHits, 0);
}

TEST_F(AttackerTest, OnlyAnAttackPictureNameLosesItsEnding)
{
    // "snake_attack" has "_a" inside it, and is its own resting picture;
    // cut by two it would name another picture.
    ScriptedRandom random{0};
    MakeSprite("snake_atta");
    LoadAttacker("snake_attack");
    LevelObject& snake = Object(60);
    snake.flags |= kFlagHidden;
    Step(100.0f);
    EXPECT_EQ(snake.textureName, "snake_attack");
}

} // namespace
