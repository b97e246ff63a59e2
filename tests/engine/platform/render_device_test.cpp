/*
 * Drives the render device through creation, presentation, reset and texture creation, using a
 * recording subclass in place of a real graphics backend. Backend calls and the reset handlers
 * write to one log, so a test can compare the exact order of steps. Public fields of the recorder
 * set the outcome of creation, the outcome of a reset and the texture size limit. Error messages
 * are caught by a hook that stores them in file-level variables, which the fixture clears before
 * each test.
 */
#include "engine/platform/render_device.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/platform/message_box.h"
#include "engine/platform/render_device_pixels.h"
#include "tests/support/recording_render_device.h"

namespace {

// File-level because the hook is a plain function with no argument through which a fixture could
// be reached.
std::u16string g_lastMessage;
int g_messages = 0;

bool CaptureMessage(std::u16string_view text, MessageBoxKind)
{
    g_lastMessage = text;
    ++g_messages;
    return false;
}

// Gives each test an uncreated device on a 1920 x 1080 desktop with windowed 1280 x 720 settings.
// Tests call CreateDevice themselves, since some check what happens before it.
class RenderDeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetMessageBoxHook(CaptureMessage);
        g_lastMessage.clear();
        g_messages = 0;
        device.SetDisplaySettings({false, false, 1280, 720});
        // Both handlers write to the device's own log, so their place among the backend calls can
        // be checked.
        device.SetResetHandlers([this] { device.log.push_back("BeforeReset"); },
                                [this] {
                                    ++resets;
                                    device.log.push_back("AfterReset");
                                });
    }
    // The hook outlives the fixture unless it is removed here.
    void TearDown() override { SetMessageBoxHook(nullptr); }

    // The log entries added by f.
    template <typename F>
    std::vector<std::string> Logged(F f)
    {
        // The log keeps growing through a test, so the old length marks where the entries of f
        // begin.
        const size_t before = device.log.size();
        f();
        return {device.log.begin() + static_cast<std::ptrdiff_t>(before), device.log.end()};
    }

    RecordingRenderDevice device{{1920, 1080}};
    int resets = 0;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(RenderDeviceTest, CreateDeviceOutcomes)
{
    struct Case
    {
        DeviceCreateResult result;
        int maxTextureSize;
        bool created;
        std::u16string message;
    };
    // A missing API fails without a message, while a missing device reports one. A backend that
    // starts but offers only 1024-texel textures is still refused; 2048 is accepted.
    const Case cases[] = {
        {DeviceCreateResult::NoApi, 4096, false, u""},
        {DeviceCreateResult::NoDevice, 4096, false,
         u"Could not initialize OpenGL.\nPlease ensure that OpenGL\nand graphics drivers are "
         u"installed.\n"},
        {DeviceCreateResult::Ok, 1024, false, u"You video card is not supported"},
        {DeviceCreateResult::Ok, 2048, true, u""},
    };
    for (const Case& c : cases) {
        // Each row needs its own device, because a created one stays created and would ignore the
        // next row's result.
        RecordingRenderDevice d{{1920, 1080}};
        d.SetDisplaySettings({false, false, 1280, 720});
        d.createResult = c.result;
        d.maxTextureSize = c.maxTextureSize;
        g_lastMessage.clear();
        g_messages = 0;
        EXPECT_EQ(d.CreateDevice(), c.created);
        EXPECT_EQ(d.IsCreated(), c.created);
        EXPECT_EQ(g_lastMessage, c.message);
        EXPECT_EQ(g_messages, c.message.empty() ? 0 : 1);
        if (c.created) {
            // The window is centred on the desktop: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 =
            // 180.
            EXPECT_EQ(d.log, (Log{"CreateBackend", "WindowStyle windowed",
                                  "WindowPlacement 320 180 1280 720"}));
            EXPECT_EQ(d.GetBackBufferSize().width, 1280);
            EXPECT_TRUE(d.SupportsNonPowerOfTwo());
        }
    }
}

TEST_F(RenderDeviceTest, SecondCreateDeviceChangesNothing)
{
    ASSERT_TRUE(device.CreateDevice());
    EXPECT_TRUE(Logged([&] { EXPECT_TRUE(device.CreateDevice()); }).empty());
}

TEST_F(RenderDeviceTest, RequestedResetHappensOnceAtTheNextPresent)
{
    ASSERT_TRUE(device.CreateDevice());
    EXPECT_EQ(Logged([&] { device.Present(); }), Log{"SwapBuffers"});

    device.SetDisplaySettings({true, false, 1280, 720});
    device.RequestReset();
    // The new size is visible as soon as the reset is requested, before the backend has been
    // reset.
    EXPECT_EQ(device.GetBackBufferSize().width, 1920);
    // The finished frame is shown first, then the window is changed, and only then is the backend
    // reset between the two handlers.
    EXPECT_EQ(Logged([&] { device.Present(); }),
              (Log{"SwapBuffers", "WindowStyle full", "WindowPlacement 0 0 1920 1080",
                   "BeforeReset", "ResetBackend", "AfterReset"}));
    // Reading the flag clears it, so one reset is reported once.
    EXPECT_TRUE(device.TakeResetFlag());
    EXPECT_FALSE(device.TakeResetFlag());
    EXPECT_EQ(Logged([&] { device.Present(); }), Log{"SwapBuffers"});
    EXPECT_EQ(resets, 1);
}

TEST_F(RenderDeviceTest, ChangedSurfaceResetsWithoutARequest)
{
    ASSERT_TRUE(device.CreateDevice());
    // Stands for a backend that asks for a reset by itself; RequestReset is not called here.
    device.needsReset = true;
    device.Present();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(device.TakeResetFlag());
    // The test does not clear needsReset, so this shows that one completed reset settles the
    // matter.
    device.Present();
    EXPECT_EQ(resets, 1);
}

TEST_F(RenderDeviceTest, FailedResetIsRetriedAtTheNextPresent)
{
    ASSERT_TRUE(device.CreateDevice());
    device.resetSucceeds = false;
    device.RequestReset();
    device.Present();
    // A failed reset runs no after-reset handler and raises no flag, but the request stays
    // pending. The second Present therefore resets without being asked again.
    EXPECT_EQ(resets, 0);
    EXPECT_FALSE(device.TakeResetFlag());
    device.resetSucceeds = true;
    device.Present();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(device.TakeResetFlag());
}

TEST_F(RenderDeviceTest, OversizedTextureShrinksToTheLimitKeepingTheUVRatio)
{
    ASSERT_TRUE(device.CreateDevice());
    // The limit is lowered after creation, as CreateDevice turns down a device that offers too
    // little.
    device.maxTextureSize = 2048;
    Texture texture;
    texture.m_textureWidth = 4096;
    texture.m_textureHeight = 4096;
    texture.m_imageWidth = 3000;
    texture.m_imageHeight = 4096;
    texture.m_pixelFormat = kPixelFormatNative;
    EXPECT_NE(device.CreateTexture(texture, nullptr), 0u);
    EXPECT_EQ(texture.m_textureWidth, 2048);
    EXPECT_EQ(texture.m_textureHeight, 2048);
    // The image size is halved along with the texture size: 3000 / 4096 equals 1500 / 2048, so
    // texture coordinates keep their meaning.
    EXPECT_EQ(texture.m_imageWidth, 1500);
    EXPECT_EQ(texture.m_imageHeight, 2048);
    ASSERT_EQ(device.textures.size(), 1u);
    ASSERT_EQ(device.textures[0].levels.size(), 1u);
    EXPECT_EQ(device.textures[0].levels[0].width, 2048);
    // With no pixels passed in, the level is still created at the reduced size, but without data.
    EXPECT_TRUE(device.textures[0].pixels[0].empty());
}

TEST_F(RenderDeviceTest, ShrinkingTwoBytePixelsHalvesTheirChannels)
{
    ASSERT_TRUE(device.CreateDevice());
    device.maxTextureSize = 2;
    // 8 x 4 A4R4G4B4 texels: the left half 0xF000, the right half 0x0FFF.
    std::vector<uint8_t> pixels(8 * 4 * 2);
    // After two halvings 8 x 4 becomes 2 x 1. Each 2 x 2 block lies wholly in one half, so the two
    // colours never mix and must come out unchanged.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint16_t word = x < 4 ? 0xF000 : 0x0FFF;
            pixels[(y * 8 + x) * 2] = static_cast<uint8_t>(word & 0xFF);
            pixels[(y * 8 + x) * 2 + 1] = static_cast<uint8_t>(word >> 8);
        }
    const std::vector<uint8_t> original = pixels;
    Texture texture;
    texture.m_textureWidth = texture.m_imageWidth = 8;
    texture.m_textureHeight = texture.m_imageHeight = 4;
    texture.m_pixelFormat = kPixelFormatArgb4444;
    ASSERT_NE(device.CreateTexture(texture, pixels.data()), 0u);
    EXPECT_EQ(texture.m_textureWidth, 2);
    EXPECT_EQ(texture.m_textureHeight, 1);
    EXPECT_EQ(device.textures[0].pixels[0], (std::vector<uint8_t>{0x00, 0xF0, 0xFF, 0x0F}));
    // Shrinking must leave the caller's buffer as it was.
    EXPECT_EQ(pixels, original);
}

TEST_F(RenderDeviceTest, MipmappedTextureGetsEveryLevel)
{
    ASSERT_TRUE(device.CreateDevice());
    std::vector<uint8_t> pixels(4 * 2 * 4, 0x80);
    Texture texture;
    texture.m_flags = kTextureMipmapped | kTextureHasAlpha;
    texture.m_textureWidth = 4;
    texture.m_textureHeight = 2;
    texture.m_pixelFormat = kPixelFormatNative;
    ASSERT_NE(device.CreateTexture(texture, pixels.data()), 0u);
    // A second texture without pixels must get the same set of levels, only empty.
    ASSERT_NE(device.CreateTexture(texture, nullptr), 0u);
    ASSERT_EQ(device.textures.size(), 2u);
    for (const auto& created : device.textures) {
        // The levels are 4 x 2, 2 x 1 and 1 x 1; the height stops at 1 while the width goes on
        // halving.
        ASSERT_EQ(created.levels.size(), 3u);
        EXPECT_EQ(created.levels[1].width, 2);
        EXPECT_EQ(created.levels[1].height, 1);
        EXPECT_EQ(created.levels[2].width, 1);
        EXPECT_EQ(created.levels[2].height, 1);
    }
    EXPECT_EQ(device.textures[0].pixels[2], (std::vector<uint8_t>(4, 0x80)));
    EXPECT_TRUE(device.textures[1].pixels[2].empty());
}

TEST_F(RenderDeviceTest, TexturesWithoutADeviceFormatOrDeviceAreRefused)
{
    Texture texture;
    texture.m_textureWidth = texture.m_textureHeight = 4;
    // A leftover handle, there to show that a refused creation resets it to 0.
    texture.m_deviceTexture = 7;
    EXPECT_EQ(device.CreateTexture(texture, nullptr), 0u); // no device yet
    ASSERT_TRUE(device.CreateDevice());
    texture.m_pixelFormat = kPixelFormatRgb;
    EXPECT_EQ(device.CreateTexture(texture, nullptr), 0u);
    EXPECT_EQ(texture.m_deviceTexture, 0u);
    EXPECT_TRUE(device.textures.empty());
}
