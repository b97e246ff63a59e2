/*
 * Drives the real application from a test. SetUp builds it in a fixed order, and Frame moves the
 * stepped clock by hand before it pumps events and runs one frame, so the waits of the other
 * helpers are counted in frames, not real time. Those helpers assert inside void functions: a
 * failure leaves only the helper, and the caller has to check for it, as the tests do with
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "tests/game/real_app_fixture.h"

#include <SDL.h>

#include <fstream>

#include "engine/app/app_services.h"
#include "engine/app/application.h"
#include "engine/data/string_table.h"
#include "engine/files/file_system.h"
#include "engine/platform/save_folder.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "game/application_maker.h"
#include "game/engine_services.h"
#include "game/first_screen.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "screens/comics/mode_comics.h"
#include "screens/level/dialogs/trophy_dlg.h"
#include "screens/level/dialogs/win_dlg.h"
#include "screens/level/mode_game.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/mode_menu.h"
#include "world/level/level.h"

void RealAppTest::SetUp()
{
    m_previousFolder = std::filesystem::current_path();
    // The process keeps one save folder: each test starts with it empty.
    std::error_code error;
    // With an error code these calls report trouble there instead of throwing, and the result is
    // ignored.
    std::filesystem::remove_all(GetSaveFolder(), error);
    std::filesystem::create_directories(GetSaveFolder(), error);
    std::filesystem::current_path(KALVERIN_GAME_DIR);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The pointer is not kept: everything after this reaches the object through g_application, and
    // TearDown ends it with DestroyApplication.
    new Application(EngineServices(), clock);
    ASSERT_TRUE(g_application->Init());
    ASSERT_NE(g_renderer, nullptr);
    // Set before the window is made, because the window takes its size from the renderer.
    g_renderer->SetAspectMode(kAspect4x3);
    ASSERT_TRUE(CreateMainWindow(static_cast<int>(g_renderer->GetWidth()),
                                 static_cast<int>(g_renderer->GetHeight()), false));
    ASSERT_TRUE(g_application->Start());
    BeforeContent();
    ASSERT_TRUE(g_application->LoadContent());
}

void RealAppTest::TearDown()
{
    // A test may already have shut down and destroyed the application itself, or SetUp may have
    // stopped before making it.
    if (g_application) {
        g_application->Shutdown();
        DestroyApplication();
    }
    DestroyMainWindow();
    SDL_Quit();
    std::filesystem::current_path(m_previousFolder);
}

void RealAppTest::UseScoreServer(const std::string& address)
{
    m_strings.emplace("score_server");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(m_strings->Path() / "server_strings.xml")
        << R"(<StringTable><String name="stat_server" value=")" << address
        << R"("/></StringTable>)";
    g_fileSystem->Mount(m_strings->Path().string());
    ASSERT_TRUE(g_stringTable->Load("server_strings"));
}

void RealAppTest::Enter(Mode* first)
{
    g_application->SetMode(first, false);
    g_application->ResetFrameTimer();
}

void RealAppTest::EnterFirstLevel()
{
    Enter(FirstScreen());
    ASSERT_TRUE(RunUntil([] { return g_application->GetCurrentMode() == &g_modeMenu; }));
    g_modeMenu.OnCommand(kMenuPlay);
    ASSERT_TRUE(RunUntil([] {
        const DiffSelDlg* difficulty = g_modeMenu.GetDifficultyDialog();
        return difficulty && difficulty->IsVisible();
    }));
    g_modeMenu.GetDifficultyDialog()->SetPendingResult(2);
    ASSERT_TRUE(RunUntil([] { return g_application->GetCurrentMode() == &g_modeComics; }));
    g_application->OnInput(kEventKeyDown, kKeyEscape);
    g_application->OnInput(kEventKeyUp, kKeyEscape);
    ASSERT_TRUE(RunUntil([] {
        // The level is current before its fade has ended, so both are awaited.
        return g_application->GetCurrentMode() == &g_modeGame &&
               g_application->GetFadeKind() == kFadeNone;
    }));
    CloseOpeningDialogs();
}

void RealAppTest::CloseOpeningDialogs()
{
    // Input waits for the fade-in of a restarted level.
    ASSERT_TRUE(RunUntil([] { return g_application->GetFadeKind() == kFadeNone; }));
    for (int step = 0; step < 3 && g_modeGame.GetControls().FindTopDialog(); ++step) {
        // Kept for the wait below: once this dialog closes, FindTopDialog may already return the
        // next one.
        const GUIControl* open = g_modeGame.GetControls().FindTopDialog();
        g_application->OnInput(kEventKeyDown, kKeyEscape);
        g_application->OnInput(kEventKeyUp, kKeyEscape);
        ASSERT_TRUE(RunUntil([open] { return !open->IsVisible(); }));
    }
    ASSERT_EQ(g_modeGame.GetControls().FindTopDialog(), nullptr);
    ASSERT_TRUE(RunUntil([] { return g_modeGame.IsInPlay(); }));
    ASSERT_TRUE(g_modeGame.IsStartTextVisible());
}

void RealAppTest::ClickFoodBush()
{
    const LevelObject* bush = g_level.FindObjectByClass(ObjectClass::Respawning, 101);
    ASSERT_NE(bush, nullptr);
    g_modeGame.OnInput(kEventLeftDown, 0, bush->box.centre);
    g_modeGame.OnInput(kEventLeftUp, 0, bush->box.centre);
}

bool RealAppTest::WaitForLevelResult()
{
    WinDlg* win = g_modeGame.GetWinDialog();
    TrophyDlg* trophy = g_modeGame.GetTrophyDialog();
    // Each pass gets past at most one trophy: with two trophies, two passes close them and a third
    // finds the result dialog. The bound ends the loop if trophies keep coming.
    for (int step = 0; step < 30 && !win->IsVisible(); ++step) {
        if (!RunUntil([&] { return win->IsVisible() || trophy->IsVisible(); }))
            return false;
        if (trophy->IsVisible()) {
            RunUntil([&] { return trophy->GetChangerCount() == 0; });
            trophy->SetPendingResult(game_command::kTrophyNext);
            // RunUntil tests its condition before its first frame, so without this frame the next
            // pass could see the same trophy still open.
            Frame();
        }
    }
    return win->IsVisible();
}

bool RealAppTest::Frame(uint32_t step)
{
    clock.now += step;
    PumpEvents(m_state, m_events);
    return g_application->Frame();
}
