/*
 * Builds the world that widget tests run in and turns recorded device calls back into quads. SetUp
 * creates the services on a recording device, writes grey pictures and a generated font, then
 * starts an application on top. A test may write more files before Mount makes the folder readable
 * and loads the font. Mouse helpers run an application frame before a control list is asked to
 * react, and TakeQuads empties the recording so that each call sees only new drawing.
 */
#include "tests/engine/gui_widgets/widget_fixture.h"

#include "engine/fonts/font_manager.h"
#include "engine/platform/input_event.h"
#include "engine/render/renderer.h"
#include "tests/support/recording_render_device.h"
#include "tools/imagelib/png_writer.h"

namespace {

struct Picture
{
    const char* name;
    int width;
    int height;
};

constexpr Picture kPictures[] = {
    {"btn", 64, 64},   {"icon", 32, 32}, {"check", 64, 32}, {"slider", 64, 64}, {"bar", 100, 40},
    {"round", 96, 96}, {"black", 4, 4},  {"frame", 48, 48}, {"sel", 100, 20},   {"page", 256, 128},
};

// Every glyph is 8 x 32 texels with an advance of 32 on a 256 x 128 page
// and a line height of 64: 10 units wide and high at size 20.
std::string FixtureFont()
{
    std::u16string ids = u" _?\\";
    for (char16_t c = u'0'; c <= u'9'; ++c)
        ids += c;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        ids += c;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        ids += c;
    std::string chars;
    // Glyphs fill the page 32 to a row, since 32 x 8 = 256 texels. Index 40, for example, lands at
    // x = 8 x 8 = 64, y = 32.
    for (size_t i = 0; i < ids.size(); ++i)
        chars += "<char id=\"" + std::to_string(ids[i]) + "\" x=\"" + std::to_string(i % 32 * 8) +
                 "\" y=\"" + std::to_string(i / 32 * 32) +
                 "\" width=\"8\" height=\"32\" xoffset=\"0\" yoffset=\"0\" xadvance=\"32\"/>";
    return "<font><pages><page id=\"0\" file=\"page.png\"/></pages>"
           "<common lineHeight=\"64\" advanceMod=\"1\" scaleW=\"256\" scaleH=\"128\"/>"
           "<chars count=\"" +
           std::to_string(ids.size()) + "\">" + chars + "</chars></font>";
}

} // namespace

void WidgetTest::SetUp()
{
    // Make also fills in the device pointer, which TakeQuads reads later.
    services = std::make_unique<FontServices>(RecordingRenderDevice::Make(device));
    for (const Picture& picture : kPictures) {
        RgbaImage image(picture.width, picture.height);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                image.Set(x, y, 200, 200, 200, 255);
        const std::vector<uint8_t> png = EncodePng(image);
        Write(std::string(picture.name) + ".png", std::string(png.begin(), png.end()));
    }
    Write("font1.fnt", FixtureFont());
    app = new Application(appServices, clock);
    app->SetMode(&screen, false);
}

void WidgetTest::TearDown()
{
    // Goes in the reverse order of SetUp, so the application never outlives the services.
    delete app;
    services.reset();
}

void WidgetTest::Write(const std::string& file, const std::string& text) const
{
    services->Write(file, text);
}

void WidgetTest::Mount()
{
    services->Mount();
    ASSERT_TRUE(g_fontManager->LoadFont("font1"));
}

void WidgetTest::MoveMouse(Vec2 position)
{
    appServices.cursor = position;
    // Time moves on by 16 with each move, so the frame does not run at an unchanged clock.
    clock.now += 16;
    app->Frame();
}

int WidgetTest::Click(GUIControlList& list, Vec2 position)
{
    MoveMouse(position);
    list.Dispatch(kEventMouseMove, 0, app->GetMousePosition());
    const int down = list.Dispatch(kEventLeftDown, 0, app->GetMousePosition());
    const int up = list.Dispatch(kEventLeftUp, 0, app->GetMousePosition());
    // A non-zero answer to the release wins; otherwise the answer to the press is returned.
    return up != 0 ? up : down;
}

std::vector<DrawnQuad> WidgetTest::TakeQuads()
{
    // Quads still batched in the renderer reach the device only on a flush.
    g_renderer->Flush();
    std::vector<DrawnQuad> quads;
    std::string texture = "null";
    size_t draw = 0;
    // The log gives the order of calls and draws holds the vertices, so the n-th DrawIndexed entry
    // is paired with the n-th draw. The latest SetTexture entry before it names the texture.
    for (const std::string& entry : device->log) {
        if (entry.rfind("SetTexture ", 0) == 0)
            texture = entry.substr(11, entry.rfind(' ') - 11);
        if (entry.rfind("DrawIndexed", 0) != 0 || draw >= device->draws.size())
            continue;
        // Four vertices make a quad; vertices 0 and 2 are opposite corners.
        const std::vector<QuadVertex>& v = device->draws[draw++].vertices;
        for (size_t i = 0; i + 3 < v.size(); i += 4)
            quads.push_back({v[i].x, v[i].y, v[i + 2].x, v[i + 2].y, v[i].u, v[i].v, v[i + 2].u,
                             v[i + 2].v, v[i].colour, texture});
    }
    device->log.clear();
    device->draws.clear();
    return quads;
}

XmlDocument& WidgetTest::Element(const std::string& xml)
{
    // Every call parses into the same member, so a reference returned earlier shows the new
    // document.
    EXPECT_TRUE(doc.Parse(xml.data(), xml.size())) << xml;
    doc.SetCurrent(doc.FirstChild(nullptr, nullptr));
    return doc;
}
