#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/fonts/font_manager.h"
#include "tests/engine/gui_controls/gui_test_services.h"

// The GUI services plus a font whose every glyph is as wide as the text
// size and advances by it, so that a text of n characters is n * size wide
// and a glyph's quad starts at the pen.
class GuiTextTest : public GuiServicesTest
{
protected:
    void SetUp() override
    {
        GuiServicesTest::SetUp();
        std::vector<uint8_t> page(100 * 100 * 4, 0xFF);
        ASSERT_NE(g_textureManager->CreateFromPixels("fontpage", 100, 100, kPixelFormatArgb,
                                                     kTextureHasAlpha, page.data()),
                  nullptr);
        const std::u16string characters = u" ?\\^abcdxyzABC0123456789一二三四五";
        std::string chars;
        for (const char16_t c : characters)
            chars += "<char id=\"" + std::to_string(static_cast<int>(c)) +
                     "\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" xadvance=\"10\"/>";
        WriteFile("font1.fnt",
                  R"(<font><pages><page id="0" file="fontpage.png"/></pages>)"
                  R"(<common lineHeight="10" advanceMod="1" scaleW="100" scaleH="100"/>)"
                  "<chars count=\"" +
                      std::to_string(characters.size()) + "\">" + chars + "</chars></font>");
    }

    void TearDown() override
    {
        delete g_fontManager;
        GuiServicesTest::TearDown();
    }

    // Mounts the files written so far and loads the font.
    void LoadFont()
    {
        Mount();
        CreateFontManager();
        ASSERT_TRUE(g_fontManager->LoadFont("font1"));
        g_fontManager->SelectFont(0);
    }

    // The middles of the drawn lines (glyph tops less half the size) and
    // the left ends of their first glyphs, top line first.
    struct DrawnLines
    {
        std::vector<float> middles;
        std::vector<float> starts;
    };
    DrawnLines LinesDrawn(GUIControl& control, float size)
    {
        DrawnLines lines;
        float lastTop = 1e9f;
        for (const DrawnQuad& q : DrawnQuads(control)) {
            if (q.rect.x2 - q.rect.x1 != size)
                continue; // not a glyph
            if (q.rect.y1 != lastTop) {
                lines.middles.push_back(q.rect.y1 - size / 2);
                lines.starts.push_back(q.rect.x1);
                lastTop = q.rect.y1;
            }
        }
        return lines;
    }
};
