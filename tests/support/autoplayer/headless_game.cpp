/*
 * Starts the real application in a game folder, runs it frame by frame on a clock moved by hand,
 * and plays it through the menus into a level. Open goes from the working directory over SDL, the
 * application and the window to the services and the content; Close takes down as much of that as
 * was reached. A step that fails leaves its reason for Error(). EnterLevel needs an open game and
 * waits for each screen with RunUntil before it acts on it.
 */
#include "tests/support/autoplayer/headless_game.h"

#include <SDL.h>

#include "engine/app/application.h"
#include "engine/gui/gui_dialog.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "game/application_maker.h"
#include "game/engine_services.h"
#include "game/first_screen.h"
#include "screens/comics/mode_comics.h"
#include "screens/level/mode_game.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/mode_menu.h"
#include "world/level/current_level.h"

namespace {

constexpr int kScreenFrames = 1200; // a minute of 50 ms frames

} // namespace

HeadlessGame::~HeadlessGame()
{
    Close();
}

// Returns false so that a failing step can record its reason and leave in one statement.
bool HeadlessGame::Fail(std::string reason)
{
    m_error = std::move(reason);
    return false;
}

bool HeadlessGame::Open(const std::filesystem::path& gameFolder,
                        const std::function<void()>& beforeContent)
{
    // Ends a game still open, which also restores the folder that is remembered next.
    Close();
    std::error_code error;
    m_previousFolder = std::filesystem::current_path(error);
    std::filesystem::current_path(gameFolder, error);
    if (error)
        return Fail("no game folder " + gameFolder.string());
    // Set as soon as the folder has changed, so that Close also cleans up after a start that fails
    // further down.
    m_open = true;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
        return Fail(std::string("SDL: ") + SDL_GetError());
    m_sdl = true;
    // The pointer is not kept: the rest of the code reaches the object through g_application, and
    // Close ends it with DestroyApplication.
    new Application(EngineServices(), m_clock);
    if (!g_application->Init() || !g_renderer)
        return Fail("the application did not initialise");
    // Comes before the window, whose size is read from the renderer.
    g_renderer->SetAspectMode(kAspect4x3);
    if (!CreateMainWindow(static_cast<int>(g_renderer->GetWidth()),
                          static_cast<int>(g_renderer->GetHeight()), false))
        return Fail("no window");
    if (!g_application->Start())
        return Fail("the game services did not start");
    if (beforeContent)
        beforeContent();
    if (!g_application->LoadContent())
        return Fail("the game content did not load");
    return true;
}

void HeadlessGame::Close()
{
    // Lets the destructor and Open call this whether or not a game is open.
    if (!m_open)
        return;
    if (g_application) {
        g_application->Shutdown();
        DestroyApplication();
    }
    DestroyMainWindow();
    if (m_sdl)
        SDL_Quit();
    m_sdl = false;
    std::error_code error;
    std::filesystem::current_path(m_previousFolder, error);
    m_open = false;
}

bool HeadlessGame::Frame(uint32_t step)
{
    // The clock moves first, so that the frame already sees the new time.
    m_clock.now += step;
    PumpEvents(m_state, m_events);
    return g_application->Frame();
}

bool HeadlessGame::EnterLevel(int episode, int level, Difficulty difficulty)
{
    if (!g_application)
        return Fail("the game is not open");
    g_application->SetMode(FirstScreen(), false);
    g_application->ResetFrameTimer();
    // RunUntil also gives up when a frame returns false, so this failure does not always mean that
    // the whole minute passed.
    if (!RunUntil([] { return g_application->GetCurrentMode() == &g_modeMenu; }, kScreenFrames))
        return Fail("the title menu did not come");
    g_modeMenu.OnCommand(kMenuPlay);
    if (!RunUntil([] { return g_modeMenu.GetDifficultyDialog()->IsVisible(); }, kScreenFrames))
        return Fail("no difficulty dialog");
    g_modeMenu.GetDifficultyDialog()->SetPendingResult(difficulty);
    if (!RunUntil([] { return g_application->GetCurrentMode() == &g_modeComics; }, kScreenFrames))
        return Fail("the opening comic did not come");
    // The comic leads to the current level.
    g_currentEpisode = episode;
    g_currentLevel = level;
    // The episode and level have to be set before this key press, which leaves the comic.
    g_application->OnInput(kEventKeyDown, kKeyEscape);
    g_application->OnInput(kEventKeyUp, kKeyEscape);
    if (!RunUntil(
            [] {
                // The mode alone is not enough: it can be current while a fade still runs.
                return g_application->GetCurrentMode() == &g_modeGame &&
                       g_application->GetFadeKind() == kFadeNone;
            },
            kScreenFrames))
        return Fail("the level screen did not come");
    return true;
}
