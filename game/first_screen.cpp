/*
 * Links the game's screens to each other and to the one running level, then names the splash
 * screen as the start. The host and the level play are function-local statics, built on first use
 * during the wiring. FirstScreen wires before it returns, so the links are set before the program
 * switches to a screen.
 */
#include "game/first_screen.h"

#include "game/level_host.h"
#include "game/level_play.h"

#include "screens/comics/mode_comics.h"
#include "screens/credits/mode_credits.h"
#include "screens/level/mode_game.h"
#include "screens/map/mode_stage.h"
#include "screens/menu/mode_menu.h"
#include "screens/ratings/mode_ratings.h"
#include "screens/splash/mode_splash.h"
#include "world/level/level.h"

namespace {

// The menu, the level screen and the map all get this as their playComic, so they share one comics
// screen.
void PlayComic(int comic, Mode* after)
{
    g_modeComics.Play(comic, after);
}

// The running level and the game around it.
GameLevelHost& Host()
{
    static GameLevelHost host;
    return host;
}

// Host() is called while this object is being built, so the host is complete first and is
// destroyed later. The controller can therefore still reach it when LevelPlay's destructor unloads
// the level.
LevelPlay& Play()
{
    static LevelPlay play(g_level, &Host());
    return play;
}

void ContinueSavedLevel()
{
    Play().Controller().SetResumeSavedLevel(true);
}

// How the screens lead to each other.
void WireScreens()
{
    MenuScreens menu;
    menu.map = &g_modeStage;
    menu.level = &g_modeGame;
    menu.comics = &g_modeComics;
    menu.credits = &g_modeCredits;
    menu.playComic = PlayComic;
    menu.continueSavedLevel = ContinueSavedLevel;
    g_modeMenu.SetScreens(menu);
    g_modeCredits.SetTitleMenu(&g_modeMenu);
    ComicsScreens comics;
    comics.map = &g_modeStage;
    g_modeComics.SetScreens(comics);
    GameScreens game;
    game.map = &g_modeStage;
    game.comics = &g_modeComics;
    game.playComic = PlayComic;
    g_modeGame.SetScreens(game);
    StageScreens stage;
    stage.menu = &g_modeMenu;
    stage.level = &g_modeGame;
    stage.ratings = &g_modeRatings;
    stage.comics = &g_modeComics;
    stage.playComic = PlayComic;
    g_modeStage.SetScreens(stage);
    RatingsScreens ratings;
    ratings.level = &g_modeGame;
    ratings.map = &g_modeStage;
    g_modeRatings.SetScreens(ratings);
    g_level.SetScreen(&g_modeGame);
    // Without this the host's ShowEpisodeMap does nothing.
    Host().SetEpisodeMap(&g_modeStage);
    g_modeGame.SetDriver(&Play());
}

} // namespace

Mode* FirstScreen()
{
    WireScreens();
    return &g_modeSplash;
}
