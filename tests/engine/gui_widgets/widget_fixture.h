#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/mode.h"
#include "engine/data/xml_document.h"
#include "engine/gui/gui_control_list.h"
#include "tests/support/fake_app_services.h"
#include "tests/engine/fonts/font_fixture.h"

class RecordingRenderDevice;

// One quad as it reached the device: first and third corner, their UVs,
// the first corner's colour and the texture bound for it.
struct DrawnQuad
{
    float x1, y1, x2, y2;
    float u1, v1, u2, v2;
    uint32_t colour;
    std::string texture;
};

// A content folder of small pictures ("btn" 64 x 64, "icon" 32 x 32,
// "check" 64 x 32, "slider" 64 x 64, "bar" 100 x 40, "round" 96 x 96,
// "black", "frame" 48 x 48, "sel" 100 x 20), the font "font1" in which
// every letter, digit, space, "_", "?" and "\" is 10 wide at size 20 and
// "F" 10 high, and
// the services that controls use: the renderer on a recording device, the
// texture manager, the sprite registry, the font manager and an
// application whose mouse the test moves. Files written before Mount.
class WidgetTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void Write(const std::string& file, const std::string& text) const;
    // Mounts the folder and loads the font; call after the test's files.
    void Mount();

    // The list reads the mouse position the application took this frame.
    void MoveMouse(Vec2 position);
    // Move there, press and release.
    int Click(GUIControlList& list, Vec2 position);
    // The quads drawn since the last call.
    std::vector<DrawnQuad> TakeQuads();

    // A document whose current element is the first top-level element.
    XmlDocument& Element(const std::string& xml);

    std::unique_ptr<FontServices> services;
    RecordingRenderDevice* device = nullptr; // owned by the renderer
    FakeAppServices appServices;
    FakeClock clock;
    Application* app = nullptr;
    Mode screen;
    XmlDocument doc;
};
