#include "game/win_main.h"

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/app/application.h"
#include "engine/files/content_check.h"
#include "engine/files/player_profiles.h"
#include "engine/net/http_library.h"
#include "engine/platform/command_line.h"
#include "engine/platform/log.h"
#include "engine/platform/message_box.h"
#include "engine/platform/save_folder.h"
#include "engine/platform/single_instance.h"
#include "engine/platform/window.h"
#include "engine/platform/window_procedure.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/text/utf.h"
#include "game/application_events.h"
#include "game/application_maker.h"
#include "game/first_screen.h"

namespace {

// Tells the player that this run saves nothing, and why.
void ShowNoSaveFolder()
{
    const std::filesystem::path wanted = FindSaveFolder();
    const std::u16string why =
        wanted.empty()
            ? u"No folder for the saves could be found: neither HOME nor XDG_DATA_HOME names an "
              u"absolute folder."
            : u"The folder for the saves, " + Utf8ToWide(wanted.string()) +
                  u", could not be created.";
    ShowMessageBox(why + u"\nThe game will run without saving.", MessageBoxKind::GameInformation);
}

// A switch changes the settings record in memory, so a chosen "/fs" or
// "/wn" is kept when the settings are saved.
void ApplyCommandLine(const CommandLineSwitches& switches)
{
    if (switches.fullScreen && g_playerProfiles != nullptr) {
        int32_t& flags = g_playerProfiles->GetSettings().flags;
        flags =
            *switches.fullScreen ? (flags | kSettingsFullScreen) : (flags & ~kSettingsFullScreen);
    }
    if (switches.aspectMode && g_renderer != nullptr)
        g_renderer->SetAspectMode(*switches.aspectMode);
    if (switches.standardDefinition && g_textureManager != nullptr)
        g_textureManager->SetResolutionMode(kResolutionStandardOnly);
}

bool IsFullScreenSetting()
{
    return g_playerProfiles != nullptr &&
           (g_playerProfiles->GetSettings().flags & kSettingsFullScreen) != 0;
}

bool OpenMainWindow(bool fullScreen)
{
    float width = g_renderer != nullptr ? g_renderer->GetWidth() : AspectModeWidth(kAspect4x3);
    float height = g_renderer != nullptr ? g_renderer->GetHeight() : AspectModeHeight(kAspect4x3);
    return CreateMainWindow(static_cast<int>(width), static_cast<int>(height), fullScreen);
}

void RaiseMainWindow()
{
    SDL_RaiseWindow(GetMainWindow());
}

constexpr int kStartFailed = 1;

int FailStart(const char* what)
{
    LogError(LogCategory::Start, what);
    return kStartFailed;
}

// From the services to the first screen's first frame, then the main loop.
int Run(const CommandLineSwitches& switches)
{
    CreateApplication();
    if (!g_application->Init())
        return FailStart("Could not start the services");
    if (g_renderer != nullptr)
        g_renderer->ChooseAspectMode();
    ApplyCommandLine(switches);

    bool fullScreen = IsFullScreenSetting();
    if (!OpenMainWindow(fullScreen))
        return kStartFailed; // the window said why
    if (!fullScreen)
        RaiseMainWindow();
    if (!g_application->Start())
        return FailStart("Could not start the render device");
    if (fullScreen)
        RaiseMainWindow();

    Mode* firstScreen = FirstScreen();
    if (firstScreen != nullptr) {
        g_application->SetMode(firstScreen, false);
        if (g_application->IsQuit())
            return FailStart("The first screen could not load its content");
    }
    g_application->ResetFrameTimer();

    WindowProcedureState state;
    ApplicationEvents events(firstScreen);
    do
        PumpEvents(state, events);
    while (g_application->Frame());
    return 0;
}

// Every path out of Run ends here, so the services (the music thread among
// them) stop on early failures too. The window goes last: the render
// device releases its resources while its context still has a window.
void Teardown()
{
    if (g_application != nullptr) {
        g_application->Shutdown();
        DestroyApplication();
    }
    DestroyMainWindow();
    SDL_Quit();
}

} // namespace

int WinMain(int argc, char** argv)
{
    // The lock is held until the process ends; a second instance ends
    // silently.
    InstanceLock instance;
    if (instance.Acquire() == InstanceLock::Result::kHeldElsewhere)
        return 0;
    // Set up here on the main thread, before any thread can send a request;
    // cleaned up after the teardown.
    HttpLibrary http;
    if (!SetUpSaveFolder())
        ShowNoSaveFolder();
    // Started outside a game folder the game runs its course without
    // content; say why on stderr.
    CheckGameContent();

    // A button held across the window edge must not capture the mouse, so
    // that leaving the window ends the press.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        LogError(LogCategory::Start, std::string("Could not start SDL: ") + SDL_GetError());
        return kStartFailed;
    }
    int status = Run(ParseCommandLine(argc, argv));
    Teardown();
    return status;
}
