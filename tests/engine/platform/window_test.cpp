/*
 * Tests the main window against a running SDL video system: how it opens, shows and closes, its GL
 * framebuffer, its title, the events it delivers and where it reads the cursor. The fixture gives
 * each test a hidden 1024 x 768 window with a current GL context. Event tests push SDL events by
 * hand, call PumpEvents and then look at what reached the sink and the state, so leftover events
 * must be flushed first.
 */
#include "engine/platform/window.h"

#include <cstring>

#include <SDL.h>
#include <epoxy/gl.h>

#include <gtest/gtest.h>

#include "engine/platform/cursor.h"
#include "engine/platform/sdl_handles.h"
#include "engine/platform/window_procedure.h"
#include "tests/engine/platform/recording_sink.h"

namespace {

class WindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_TRUE(CreateMainWindow(1024, 768, false));
        // As in the game, the window gets a GL context that is used; the GL
        // library then stays loaded, and the driver's memory stays reachable
        // for the leak checker after SDL_Quit.
        m_context.reset(SDL_GL_CreateContext(GetMainWindow()));
        ASSERT_NE(m_context, nullptr) << SDL_GetError();
        // epoxy reports ten times the major version plus the minor, so 21 asks for GL 2.1; the
        // query needs the context made current just above.
        ASSERT_GE(epoxy_gl_version(), 21);
    }
    // The context is released by hand, before the window and SDL_Quit; the member's own destructor
    // would run only once SDL had shut down. The first test has already destroyed its window by
    // now, so DestroyMainWindow must accept being called with none open.
    void TearDown() override
    {
        m_context.reset();
        DestroyMainWindow();
        SDL_Quit();
    }

    GlContext m_context;
};

} // namespace

TEST_F(WindowTest, OpensHiddenAtTheVirtualSizeUntilShown)
{
    SDL_Window* window = GetMainWindow();
    ASSERT_NE(window, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
    Uint32 flags = SDL_GetWindowFlags(window);
    EXPECT_TRUE(flags & SDL_WINDOW_HIDDEN);
    EXPECT_TRUE(flags & SDL_WINDOW_OPENGL);
    EXPECT_FALSE(flags & SDL_WINDOW_RESIZABLE);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Kalverin");
    EXPECT_FALSE(IsMainWindowShown());

    ShowMainWindow();
    EXPECT_TRUE(IsMainWindowShown());
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);

    DestroyMainWindow();
    EXPECT_EQ(GetMainWindow(), nullptr);
    EXPECT_FALSE(IsMainWindowShown());
    EXPECT_EQ(GetCursorGamePosition({1024.0f, 768.0f}).x, 0.0f);
}

TEST_F(WindowTest, FramebufferHasEightBitColourAndNoDepthBuffer)
{
    // Both start at values that fail the checks below, so a query that writes nothing can't pass.
    GLint red = 0;
    GLint depth = -1;
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    EXPECT_EQ(red, 8);
    EXPECT_EQ(depth, 0);
}

TEST_F(WindowTest, TitleRoundTripsInUtf8)
{
    // The emoji lies outside the basic plane, so in UTF-16 it is a surrogate pair that has to
    // become one four-byte UTF-8 sequence; the two non-ASCII letters take two bytes each.
    SetWindowTitle(u"K\u00E4lverin \u0416 \U0001F600");
    EXPECT_STREQ(SDL_GetWindowTitle(GetMainWindow()), "K\xC3\xA4lverin \xD0\x96 \xF0\x9F\x98\x80");
}

TEST_F(WindowTest, PumpDeliversPushedEventsInOrder)
{
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "a");
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.clicks = 1;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(GetMainWindow());
    // Opening the window can leave events of its own; pumping first brings them into the queue, so
    // the flush removes them and only the four below are delivered.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (SDL_Event* event : {&key, &text, &press, &close})
        ASSERT_EQ(SDL_PushEvent(event), 1) << SDL_GetError();

    WindowProcedureState state;
    RecordingSink sink;
    PumpEvents(state, sink);
    EXPECT_EQ(sink.inputs, (std::vector<std::pair<int, int>>{{1, 44}, {0, 'a'}, {3, 0}}));
    EXPECT_EQ(sink.quits, 1);
    EXPECT_TRUE(state.leftButtonDown);

    // The queue is drained.
    PumpEvents(state, sink);
    EXPECT_EQ(sink.inputs.size(), 3u);
}

// The offscreen window sits centred on the desktop, away from its origin.
TEST_F(WindowTest, CursorIsReadFromTheWindowsOwnMouseEventsAndState)
{
    DestroyMainWindow();
    ASSERT_TRUE(CreateMainWindow(640, 480, false));
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(GetMainWindow(), &left, &top);
    ASSERT_NE(left + top, 0) << "the window must not sit at the desktop's origin";
    const Vec2 size{640.0f, 480.0f};
    // Game coordinates start at the window's centre with y up: window point (160, 120) in 640 x
    // 480 gives 160 - 320 = -160 and 240 - 120 = 120.
    auto expectAt = [&](float x, float y, const char* what) {
        const Vec2 cursor = GetCursorGamePosition(size);
        EXPECT_EQ(cursor.x, x) << what;
        EXPECT_EQ(cursor.y, y) << what;
    };
    WindowProcedureState state;
    RecordingSink sink;
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    SDL_WarpMouseInWindow(GetMainWindow(), 160, 120);
    expectAt(-160.0f, 120.0f, "a warp, before any event is pumped");
    PumpEvents(state, sink);
    expectAt(-160.0f, 120.0f, "the warp's own motion event");

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(GetMainWindow());
    motion.motion.x = 480;
    motion.motion.y = 360;
    ASSERT_EQ(SDL_PushEvent(&motion), 1) << SDL_GetError();
    expectAt(-160.0f, 120.0f, "an event counts once it is pumped");
    PumpEvents(state, sink);
    expectAt(160.0f, -120.0f, "a synthetic motion event");

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(GetMainWindow());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 320;
    press.button.y = 240;
    // This copy still points at (480, 360) and is queued last, so if it were taken for the main
    // window's, the cursor would read (160, -120) instead of the centre.
    SDL_Event elsewhere = motion;
    elsewhere.motion.windowID = SDL_GetWindowID(GetMainWindow()) + 1;
    for (SDL_Event* event : {&press, &elsewhere})
        ASSERT_EQ(SDL_PushEvent(event), 1) << SDL_GetError();
    PumpEvents(state, sink);
    expectAt(0.0f, 0.0f, "a button event; another window's motion is not the main window's");

    // Pushed events don't move SDL's own mouse state, which still holds the warp to (160, 120);
    // the new window reads that and not the old window's last event.
    DestroyMainWindow();
    ASSERT_TRUE(CreateMainWindow(640, 480, false));
    expectAt(-160.0f, 120.0f, "a new window starts from the mouse state");
}

TEST_F(WindowTest, CursorChoice)
{
    UseSystemCursor(false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    UseSystemCursor(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}
