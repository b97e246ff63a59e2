/*
 * Feeds hand-made SDL events to WndProc and compares what reaches a recording sink: input events,
 * quit requests and activation changes. WndProc keeps what it must remember between events in a
 * WindowProcedureState, such as whether left Alt was held or a button is down. The fixture's Feed
 * passes events in order and returns the inputs they made. Table-driven tests start every case
 * from a fresh state, while tests that call Feed directly carry the state from one call to the
 * next.
 */
#include "engine/platform/window_procedure.h"

#include <cstring>
#include <utility>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/platform/input_event.h"
#include "tests/engine/platform/recording_sink.h"

namespace {

using Events = std::vector<std::pair<int, int>>;

// NumLock is on unless a caller says otherwise. A modifier given by the caller replaces the
// default, so KMOD_LALT alone also means NumLock off.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NUM)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
}

SDL_Event KeyDown(SDL_Keycode sym, Uint16 mod = KMOD_NUM)
{
    return KeyEvent(SDL_KEYDOWN, sym, mod);
}

SDL_Event KeyUp(SDL_Keycode sym, Uint16 mod = KMOD_NUM)
{
    return KeyEvent(SDL_KEYUP, sym, mod);
}

SDL_Event Text(const char* utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event was zeroed and the copy stops one byte short, so the text stays terminated even
    // when cut.
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    return event;
}

SDL_Event Button(Uint32 type, Uint8 button, Uint8 clicks = 1)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    // SDL counts clicks itself: 1 for a single press, 2 for the second of a quick pair, and so on.
    event.button.clicks = clicks;
    return event;
}

SDL_Event Window(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // The whole-number field loses fractions, so 0.5 becomes 0 here and survives only in preciseY.
    event.wheel.y = static_cast<Sint32>(y);
    event.wheel.preciseY = y;
    event.wheel.direction = direction;
    return event;
}

// Events fed to a fresh state, and the input events they should make.
struct FeedCase
{
    const char* name;
    std::vector<SDL_Event> events;
    // Each pair is an input kind and its value. In the cases below 0 is a typed character, 1 a key
    // press and 2 a key release; 3, 4 and 5 are left press, double click and release.
    Events expected;
};

class WindowProcedureTest : public testing::Test
{
protected:
    template <size_t N>
    void ExpectEvents(const FeedCase (&cases)[N])
    {
        for (const FeedCase& c : cases) {
            // Without this a left Alt or a pressed button from one case would leak into the next.
            state = {};
            EXPECT_EQ(Feed(c.events), c.expected) << c.name;
        }
    }

    Events Feed(const std::vector<SDL_Event>& events)
    {
        // Only the inputs are cleared. Quits and activations add up over several calls, so tests
        // must count or clear them themselves.
        sink.inputs.clear();
        for (const SDL_Event& event : events)
            WndProc(event, state, sink);
        return sink.inputs;
    }

    WindowProcedureState state;
    RecordingSink sink;
};

constexpr Uint8 kLeft = SDL_BUTTON_LEFT;

} // namespace

TEST_F(WindowProcedureTest, KeysAndTheCharactersTheyType)
{
    // Printable characters come from text events, but backspace, tab, enter and escape type their
    // control character (8, 9, 13, 27) on the key press. Ctrl with a letter gives its place in the
    // alphabet, so Ctrl+Z gives 26. Left Alt suppresses characters and key releases but not key
    // presses; right Alt alone still allows text. The emoji arrives as the two surrogates 0xD83D
    // and 0xDE00.
    const FeedCase cases[] = {
        {"letter: key then text",
         {KeyDown(SDLK_a), Text("a"), KeyUp(SDLK_a)},
         {{1, 44}, {0, 'a'}, {2, 44}}},
        {"F4 alone", {KeyDown(SDLK_F4)}, {{1, 25}}},
        {"backspace", {KeyDown(SDLK_BACKSPACE)}, {{1, 4}, {0, 8}}},
        {"tab, enter, keypad enter, escape",
         {KeyDown(SDLK_TAB), KeyDown(SDLK_RETURN), KeyDown(SDLK_KP_ENTER), KeyDown(SDLK_ESCAPE)},
         {{1, 14}, {0, 9}, {1, 10}, {0, 13}, {1, 10}, {0, 13}, {1, 19}, {0, 27}}},
        {"ctrl+letter",
         {KeyDown(SDLK_a, KMOD_LCTRL), KeyDown(SDLK_z, KMOD_RCTRL | KMOD_SHIFT)},
         {{1, 44}, {0, 1}, {1, 53}, {0, 26}}},
        {"ctrl+alt+letter types nothing", {KeyDown(SDLK_a, KMOD_LCTRL | KMOD_RALT)}, {{1, 44}}},
        {"auto-repeat",
         {KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_BACKSPACE)},
         {{1, 4}, {0, 8}, {1, 4}, {0, 8}}},
        {"unknown key", {KeyDown(SDLK_LGUI), KeyUp(SDLK_LGUI)}, {{1, -1}, {2, -1}}},
        {"keypad 8, NumLock on", {KeyDown(SDLK_KP_8, KMOD_NUM)}, {{1, 82}}},
        {"keypad 8, NumLock off", {KeyDown(SDLK_KP_8, KMOD_NONE)}, {{1, 0}}},
        {"text as UTF-16 units",
         {Text("\xC3\xA9\xF0\x9F\x98\x80")},
         {{0, 0xE9}, {0, 0xD83D}, {0, 0xDE00}}},
        {"left alt: no text, no control character, no key-ups",
         {KeyDown(SDLK_LALT, KMOD_LALT), KeyDown(SDLK_x, KMOD_LALT), Text("x"),
          KeyDown(SDLK_BACKSPACE, KMOD_LALT), KeyUp(SDLK_x, KMOD_LALT),
          KeyUp(SDLK_LALT, KMOD_NONE)},
         {{1, 18}, {1, 54}, {1, 4}}},
        {"alt+enter", {KeyDown(SDLK_RETURN, KMOD_LALT)}, {{1, 10}}},
        {"AltGr still types", {KeyDown(SDLK_q, KMOD_RALT), Text("@")}, {{1, 34}, {0, '@'}}},
        {"F10 has no key-up", {KeyDown(SDLK_F10), KeyUp(SDLK_F10)}, {{1, 31}}},
    };
    ExpectEvents(cases);
    // F4 and Alt+Enter are among these cases, and neither may close the window.
    EXPECT_EQ(sink.quits, 0);
}

TEST_F(WindowProcedureTest, TextFollowsLeftAltOfTheLatestKeyEvent)
{
    // A text event carries no modifiers, so the state has to remember left Alt from the last key
    // event.
    EXPECT_EQ(Feed({KeyDown(SDLK_LALT, KMOD_LALT), Text("a")}), (Events{{1, 18}}));
    // Releasing Alt makes no input of its own, but it lets the following text through again.
    EXPECT_EQ(Feed({KeyUp(SDLK_LALT, KMOD_NONE), Text("a")}), (Events{{0, 'a'}}));
}

TEST_F(WindowProcedureTest, AltF4Closes)
{
    // The key press is still delivered alongside the quit request.
    EXPECT_EQ(Feed({KeyDown(SDLK_F4, KMOD_LALT)}), (Events{{1, 25}}));
    EXPECT_EQ(sink.quits, 1);
    Feed({KeyDown(SDLK_F4, KMOD_LALT | KMOD_LCTRL)});
    // The count stays at 1 because Ctrl held together with Alt cancels the shortcut.
    EXPECT_EQ(sink.quits, 1);
}

TEST_F(WindowProcedureTest, MouseButtons)
{
    // The third quick click is a plain press again, not another double click. Leaving the window
    // with the left button down makes the release at once, and the real release that follows is
    // then dropped, so each press gets exactly one. Right and middle buttons have no double-click
    // kind: their second press repeats 6 or 8.
    const FeedCase cases[] = {
        {"double click",
         {Button(SDL_MOUSEBUTTONDOWN, kLeft, 1), Button(SDL_MOUSEBUTTONUP, kLeft, 1),
          Button(SDL_MOUSEBUTTONDOWN, kLeft, 2), Button(SDL_MOUSEBUTTONUP, kLeft, 2),
          Button(SDL_MOUSEBUTTONDOWN, kLeft, 3), Button(SDL_MOUSEBUTTONUP, kLeft, 3)},
         {{3, 0}, {5, 0}, {4, 0}, {5, 0}, {3, 0}, {5, 0}}},
        {"press, leave, release outside, enter",
         {Button(SDL_MOUSEBUTTONDOWN, kLeft), Window(SDL_WINDOWEVENT_LEAVE),
          Button(SDL_MOUSEBUTTONUP, kLeft), Window(SDL_WINDOWEVENT_ENTER)},
         {{3, 0}, {5, 0}}},
        {"double-click press, then leave",
         {Button(SDL_MOUSEBUTTONDOWN, kLeft, 2), Window(SDL_WINDOWEVENT_LEAVE)},
         {{4, 0}, {5, 0}}},
        {"leave without a press", {Window(SDL_WINDOWEVENT_LEAVE)}, {}},
        {"right and middle, second presses too",
         {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1),
          Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1),
          Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2),
          Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 2),
          Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 2),
          Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 2)},
         {{6, 0}, {7, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}},
        {"extra buttons are ignored",
         {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X2)},
         {}},
    };
    ExpectEvents(cases);
}

TEST_F(WindowProcedureTest, MotionAndWheel)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_EQ(Feed({motion}), (Events{{10, 0}}));
    // One notch is 120 units, so 0.5 gives 60. A flipped direction changes the sign, turning -1
    // into 120. The last turn, 0.001 * 120 = 0.12, cuts to zero and makes no event.
    EXPECT_EQ(Feed({Wheel(1.0f), Wheel(-1.0f), Wheel(-1.0f, SDL_MOUSEWHEEL_FLIPPED), Wheel(0.5f),
                    Wheel(0.001f)}),
              (Events{{11, 120}, {11, -120}, {11, 120}, {11, 60}}));
}

TEST_F(WindowProcedureTest, CloseAndQuitRequests)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Each of the two requests must reach the sink, and neither may make an input event.
    Feed({quit, Window(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_EQ(sink.quits, 2);
    EXPECT_TRUE(sink.inputs.empty());
}

TEST_F(WindowProcedureTest, Activation)
{
    struct Case
    {
        const char* name;
        // The sink hands these to WndProc, so a case can describe any window situation without a
        // real window.
        ActivationFacts facts;
        Uint8 event;
        // The values passed to the sink in order: true for activation, false for deactivation, and
        // empty when nothing may be reported.
        std::vector<bool> expected;
    };
    // Facts: appActive, windowMinimized, windowFocused, windowShown, firstScreenCurrent.
    const Case cases[] = {
        {"focus gained while inactive",
         {false, false, true, true, false},
         SDL_WINDOWEVENT_FOCUS_GAINED,
         {true}},
        {"focus gained while active",
         {true, false, true, true, false},
         SDL_WINDOWEVENT_FOCUS_GAINED,
         {}},
        {"focus gained while minimised",
         {false, true, true, true, false},
         SDL_WINDOWEVENT_FOCUS_GAINED,
         {}},
        {"restored with focus",
         {false, false, true, true, false},
         SDL_WINDOWEVENT_RESTORED,
         {true}},
        {"restored without focus",
         {false, false, false, true, false},
         SDL_WINDOWEVENT_RESTORED,
         {}},
        {"focus lost", {true, false, false, true, false}, SDL_WINDOWEVENT_FOCUS_LOST, {false}},
        {"minimised", {true, true, false, true, false}, SDL_WINDOWEVENT_MINIMIZED, {false}},
        {"focus lost, window not shown",
         {true, false, false, false, false},
         SDL_WINDOWEVENT_FOCUS_LOST,
         {}},
        {"focus lost on the first screen",
         {true, false, false, true, true},
         SDL_WINDOWEVENT_FOCUS_LOST,
         {}},
        {"focus lost while inactive",
         {false, false, false, true, false},
         SDL_WINDOWEVENT_FOCUS_LOST,
         {}},
    };
    // Activation needs an inactive application and a window that is focused and not minimised.
    // Deactivation needs an active application, a shown window and a screen other than the first.
    // Changing one fact at a time shows that each condition can block the report.
    for (const Case& c : cases) {
        // Feed leaves this list alone, so the previous case's result would otherwise remain.
        sink.activations.clear();
        sink.facts = c.facts;
        Feed({Window(c.event)});
        EXPECT_EQ(sink.activations, c.expected) << c.name;
    }
}
