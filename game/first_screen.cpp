#include "game/first_screen.h"

#include "screens/comics/mode_comics.h"
#include "screens/credits/mode_credits.h"
#include "screens/level/mode_game.h"
#include "screens/menu/mode_menu.h"
#include "screens/splash/mode_splash.h"
#include "world/level/level.h"

namespace {

// How the screens lead to each other. Until the episode map exists, the
// title menu's way to the map starts the current level, and the level
// screen and a comic without a next screen go back to the title menu.
void WireScreens()
{
    MenuScreens menu;
    menu.map = &g_modeGame;
    menu.level = &g_modeGame;
    menu.comics = &g_modeComics;
    menu.credits = &g_modeCredits;
    menu.playComic = [](int comic, Mode* after) { g_modeComics.Play(comic, after); };
    g_modeMenu.SetScreens(menu);
    g_modeCredits.SetTitleMenu(&g_modeMenu);
    ComicsScreens comics;
    comics.map = &g_modeMenu;
    g_modeComics.SetScreens(comics);
    GameScreens game;
    game.map = &g_modeMenu;
    game.comics = &g_modeComics;
    game.playComic = menu.playComic;
    g_modeGame.SetScreens(game);
    g_level.SetScreen(&g_modeGame);
}

} // namespace

Mode* FirstScreen()
{
    WireScreens();
    return &g_modeSplash;
}
