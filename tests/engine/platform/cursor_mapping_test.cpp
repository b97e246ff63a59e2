/*
 * Checks the conversion of a cursor position in client pixels, origin at the top left and y down,
 * to game units with the origin at the centre and y up.
 */
#include "engine/platform/cursor_mapping.h"

#include <gtest/gtest.h>

namespace {

CursorMapping Mapping(bool fullScreen, float x, float y, float width, float height,
                      float virtualWidth, float virtualHeight)
{
    CursorMapping m;
    m.fullScreen = fullScreen;
    m.pixelX = x;
    m.pixelY = y;
    m.clientWidth = width;
    m.clientHeight = height;
    m.virtualWidth = virtualWidth;
    m.virtualHeight = virtualHeight;
    return m;
}

} // namespace

TEST(CursorMapping, WindowedAndFullScreen)
{
    struct Case
    {
        const char* name;
        CursorMapping mapping;
        float x;
        float y;
    };
    // In the half-size window the scale comes from the width, 1024 / 512 = 2, and also serves the
    // height: the top edge is 200 * 2 = 400, not 384. Positions outside the window are not
    // clamped: x = -10 gives -10 - 512 = -522. A client area of zero size gives the centre, since
    // there is nothing to divide by.
    const Case cases[] = {
        {"windowed centre", Mapping(false, 512, 384, 1024, 768, 1024, 768), 0, 0},
        {"windowed top-left pixel", Mapping(false, 0, 0, 1024, 768, 1024, 768), -512, 384},
        {"windowed bottom-right", Mapping(false, 1024, 768, 1024, 768, 1024, 768), 512, -384},
        {"windowed outside the window", Mapping(false, -10, 800, 1024, 768, 1024, 768), -522, -416},
        // One scale for both axes in a window.
        {"windowed, half-size client", Mapping(false, 0, 0, 512, 400, 1024, 768), -512, 400},
        {"full screen 2048x1536, top-right", Mapping(true, 2048, 0, 2048, 1536, 1024, 768), 512,
         384},
        {"full screen 2048x1536, centre", Mapping(true, 1024, 768, 2048, 1536, 1024, 768), 0, 0},
        // Separate scales; the screen's top edge is half the whole height.
        {"full screen 16:10, top-left", Mapping(true, 0, 0, 1920, 1200, 1280, 800), -640, 400},
        {"full screen 16:10, bottom", Mapping(true, 960, 1200, 1920, 1200, 1280, 800), 0, -400},
        {"no client area", Mapping(false, 5, 5, 0, 0, 1024, 768), 0, 0},
    };
    for (const Case& c : cases) {
        Vec2 position = MapCursorToGame(c.mapping);
        // Full screen 16:10 scales by 1280 / 1920, which a float cannot hold exactly, so the
        // comparison allows a few rounding steps.
        EXPECT_FLOAT_EQ(position.x, c.x) << c.name;
        EXPECT_FLOAT_EQ(position.y, c.y) << c.name;
    }
}
