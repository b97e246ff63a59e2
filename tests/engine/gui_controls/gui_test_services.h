#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/xml_document.h"
#include "engine/files/file_system.h"
#include "engine/gui/gui_control.h"
#include "engine/gui/gui_factory.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "tests/support/recording_render_device.h"
#include "tests/support/scoped_services.h"
#include "tests/support/scratch_folder.h"

// One drawn quad as the device received it: the rect from the first to
// the third corner and their UVs.
struct DrawnQuad
{
    Rect rect;
    Rect uv;
    uint32_t colour = 0;
};

// A renderer on a recording device, the texture manager, the sprite
// registry and a file system over a fresh folder: what the controls need,
// without a window.
class GuiServicesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_renderer = std::make_unique<Renderer>(RecordingRenderDevice::Make(m_device));
        ASSERT_TRUE(m_renderer->Init(false, false));
        CreateTextureManager();
        m_services.Hold(g_textureManager);
        CreateSpriteRegistry();
        m_services.Hold(g_spriteRegistry);
    }

    void TearDown() override
    {
        m_services.Release();
        m_renderer.reset();
    }

    // A whole-texture sprite of w x h texels (and virtual units).
    static Sprite* MakeSprite(const std::string& name, int w, int h)
    {
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 0xFF);
        EXPECT_NE(g_textureManager->CreateFromPixels(name, w, h, kPixelFormatArgb, kTextureHasAlpha,
                                                     pixels.data()),
                  nullptr);
        Sprite* sprite = g_spriteRegistry->Get(name);
        EXPECT_NE(sprite, nullptr) << name;
        return sprite;
    }

    // Files are written before the first Mount.
    void WriteFile(const std::string& name, const std::string& text)
    {
        std::ofstream(m_scratch.Path() / name, std::ios::binary) << text;
    }

    void Mount()
    {
        CreateFileSystem();
        m_services.Hold(g_fileSystem);
        g_fileSystem->Mount(m_scratch.Path().string());
    }

    // The control one element describes; null when the factory makes none.
    static std::unique_ptr<GUIControl> MakeControl(const std::string& element,
                                                   const GUIControl* parent = nullptr)
    {
        XmlDocument doc;
        EXPECT_TRUE(doc.Parse(element.data(), element.size())) << element;
        doc.SetCurrent(doc.FirstChild(nullptr, nullptr));
        return CreateControlFromXml(doc, parent);
    }

    // Draws the control and returns the quads it drew.
    std::vector<DrawnQuad> DrawnQuads(GUIControl& control)
    {
        m_device->draws.clear();
        m_device->log.clear();
        control.Draw();
        m_renderer->Flush();
        std::vector<DrawnQuad> quads;
        for (const auto& draw : m_device->draws)
            for (size_t i = 0; i + 3 < draw.vertices.size(); i += 4) {
                const QuadVertex& a = draw.vertices[i];
                const QuadVertex& c = draw.vertices[i + 2];
                quads.push_back({{a.x, a.y, c.x, c.y}, {a.u, a.v, c.u, c.v}, a.colour});
            }
        return quads;
    }

    RecordingRenderDevice* m_device = nullptr; // owned by the renderer
    std::unique_ptr<Renderer> m_renderer;
    ScopedServices m_services;
    ScratchFolder m_scratch{"gui"};
};

inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x1, expected.x1, tolerance);
    EXPECT_NEAR(actual.y1, expected.y1, tolerance);
    EXPECT_NEAR(actual.x2, expected.x2, tolerance);
    EXPECT_NEAR(actual.y2, expected.y2, tolerance);
}
