// The whole game as a player walks through it, by mouse clicks and keys
// through the window's event queue: the splash, the title menu, a new
// player, the settings, a new game's comic, the first level won by the
// automatic player, the map, the score table of the local score service,
// the credits and the quit question; then a second start over the same
// saves. Under the sanitizer build the leak checker looks at both runs.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/data/string_table.h"
#include "engine/files/file_system.h"
#include "engine/files/player_profiles.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_dialog.h"
#include "engine/gui/gui_text.h"
#include "engine/net/http_library.h"
#include "engine/platform/window.h"
#include "engine/text/utf.h"
#include "engine/files/settings.h"
#include "engine/gui/gui_yes_no_dialog.h"
#include "game/first_screen.h"
#include "screens/comics/mode_comics.h"
#include "screens/credits/mode_credits.h"
#include "screens/level/dialogs/win_dlg.h"
#include "screens/level/mode_game.h"
#include "screens/map/map_info_text.h"
#include "screens/map/mode_stage.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/mode_menu.h"
#include "screens/menu/player_dlg.h"
#include "screens/menu/player_name_dlg.h"
#include "screens/menu/settings_dlg.h"
#include "screens/ratings/mode_ratings.h"
#include "screens/splash/mode_splash.h"
#include "tests/engine/net/score_server_process.h"
#include "tests/support/autoplayer/autoplayer.h"
#include "tests/support/autoplayer/synthetic_input.h"
#include "tests/support/scratch_folder.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/tables/profile_progress.h"

namespace {

constexpr int kScreenFrames = 1200; // a minute of 50 ms frames
constexpr char16_t kPlayer[] = u"Walker";

// The screen is on and its fade-in is over.
bool Current(const Mode* screen)
{
    return g_application->GetCurrentMode() == screen && g_application->GetFadeKind() == kFadeNone;
}

bool Shown(const GUIDialog* dialog)
{
    return dialog && dialog->IsVisible();
}

// Escape pressed and released.
void PushEscape()
{
    PushEscapeKey(true);
    PushEscapeKey(false);
}

void PushText(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(GetMainWindow());
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
}

// A level pin of the map by its episode and level.
const LevelObject* Pin(int episode, int level)
{
    for (size_t i = 0; i < g_level.objects.Size(); ++i) {
        const LevelObject& object = g_level.objects[i];
        if (object.subclass == kMapLevelPin && object.links[0] == episode &&
            object.links[1] == level && static_cast<int>(object.objectClass) == 1)
            return &object;
    }
    return nullptr;
}

std::string MedalTexture(int medal)
{
    static constexpr const char* kTextures[] = {"level_bronze", "level_silver", "level_gold"};
    return medal >= 1 && medal <= 3 ? kTextures[medal - 1] : "";
}

class WalkthroughTest : public testing::Test
{
protected:
    void SetUp() override
    {
        setenv("no_proxy", "127.0.0.1", 1);
        ASSERT_TRUE(server.IsRunning());
        std::ofstream(scratch.Path() / "server_strings.xml")
            << R"(<StringTable><String name="stat_server" value=")" << server.GetAddress()
            << R"("/></StringTable>)";
    }

    // The game from its first screen to the title menu, with the local
    // score service as its "stat_server".
    void Start()
    {
        ASSERT_TRUE(game.Open(KALVERIN_GAME_DIR, [this] {
            g_fileSystem->Mount(scratch.Path().string());
            g_stringTable->Load("server_strings");
        })) << game.Error();
        g_application->SetMode(FirstScreen(), false);
        g_application->ResetFrameTimer();
        ASSERT_TRUE(game.Frame(16));
        EXPECT_EQ(g_application->GetCurrentMode(), &g_modeSplash);
        EXPECT_GE(g_modeSplash.GetPictureCount(), 1u);
        ASSERT_TRUE(RunUntil([] { return Current(&g_modeMenu); })) << "no title menu";
    }

    template <typename Done>
    bool RunUntil(Done done)
    {
        return game.RunUntil(done, kScreenFrames);
    }

    // Frames enough for a dialog's fade or a button's hover.
    void Settle()
    {
        for (int frame = 0; frame < 6; ++frame)
            ASSERT_TRUE(game.Frame(50));
    }

    // The pointer moves there over two frames (a screen sees each event
    // with the pointer of the frame before), the button goes down and up.
    void ClickAt(Vec2 point)
    {
        for (int step = 0; step < 2; ++step) {
            PushMouseMove(point);
            ASSERT_TRUE(game.Frame(50));
        }
        PushLeftButton(point, true);
        ASSERT_TRUE(game.Frame(50));
        PushLeftButton(point, false);
        ASSERT_TRUE(game.Frame(50));
    }

    void Click(const GUIControlList& controls, int id)
    {
        const GUIControl* control = controls.FindById(id);
        ASSERT_NE(control, nullptr) << "no control " << id;
        ASSERT_NO_FATAL_FAILURE(ClickAt(control->GetCentre()));
    }

    void Click(GUIDialog* dialog, int id)
    {
        ASSERT_TRUE(Shown(dialog));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(Click(dialog->GetChildren(), id));
    }

    // A map pin under the pointer: the map is drawn shifted by its scroll.
    void ClickPin(const LevelObject& pin)
    {
        ASSERT_NO_FATAL_FAILURE(ClickAt({pin.box.centre.x + g_modeStage.GetScroll().x,
                                         pin.box.centre.y + g_modeStage.GetScroll().y}));
    }

    HttpLibrary http;
    ScoreServerProcess server;
    ScratchFolder scratch{"walkthrough"};
    HeadlessGame game;
};

TEST_F(WalkthroughTest, AFirstGameFromTheSplashToTheQuitAndASecondStartThatFindsIt)
{
    ASSERT_NO_FATAL_FAILURE(Start());

    // A new player from the welcome button's player list.
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetControls(), kMenuPlayer));
    ASSERT_TRUE(RunUntil([] { return Shown(g_modeMenu.GetPlayerList()); }));
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetPlayerList(), PlayerDlg::kNewPlayer));
    ASSERT_TRUE(RunUntil([] { return Shown(g_modeMenu.GetNameDialog()); }));
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetNameDialog(), PlayerNameDlg::kInput));
    PushText("Walker");
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetNameDialog(), PlayerNameDlg::kConfirm));
    ASSERT_TRUE(RunUntil(
        [] { return !Shown(g_modeMenu.GetNameDialog()) && !Shown(g_modeMenu.GetPlayerList()); }));
    ASSERT_EQ(g_playerProfiles->GetCurrentName(), kPlayer);
    const auto* welcome =
        dynamic_cast<const GUIButton*>(g_modeMenu.GetControls().FindById(kMenuPlayer));
    ASSERT_NE(welcome, nullptr);
    EXPECT_NE(welcome->GetCaption().find(kPlayer), std::u16string::npos);

    // The settings: the program's own cursor switched over, kept on closing.
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetControls(), kMenuMore));
    ASSERT_TRUE(RunUntil([] { return Shown(g_modeMenu.GetPopup()); }));
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetPopup(), MenuPopupDlg::kSettings));
    ASSERT_TRUE(RunUntil([] { return Shown(g_modeMenu.GetSettings()); }));
    const int32_t settingsFlags = g_playerProfiles->GetSettings().flags ^ kSettingsOwnCursor;
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetSettings(), SettingsDlg::kOwnCursor));
    EXPECT_EQ(g_playerProfiles->GetSettings().flags, settingsFlags);
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetSettings(), SettingsDlg::kClose));
    ASSERT_TRUE(RunUntil([] { return !Shown(g_modeMenu.GetSettings()); }));

    // A new game: the difficulty, the opening comic skipped with Escape,
    // the first level.
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetControls(), kMenuPlay));
    ASSERT_TRUE(RunUntil([] { return Shown(g_modeMenu.GetDifficultyDialog()); }));
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetDifficultyDialog(), HeadlessGame::kNormal));
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeComics); })) << "no opening comic";
    EXPECT_EQ(g_modeComics.GetComic(), 1);
    PushEscape();
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeGame); })) << "the comic led nowhere";
    EXPECT_EQ(g_currentEpisode, 1);
    EXPECT_EQ(g_currentLevel, 1);

    // The automatic player closes the briefing and the level message and
    // wins the level; the win dialog leads to the map.
    const AutoplayReport report = PlayShownLevel(game, AutoplayOptions{});
    ASSERT_TRUE(report.won) << DescribeReport(AutoplayOptions{}, report);
    ASSERT_GE(report.medal, 1);
    ASSERT_NO_FATAL_FAILURE(Click(g_modeGame.GetWinDialog(), game_command::kToMap));
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeStage); })) << "the win dialog led nowhere";

    // The map: the won level shows its medal, the next one is open and
    // chosen.
    const LevelObject* first = Pin(1, 1);
    const LevelObject* second = Pin(1, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->textureName, MedalTexture(report.medal));
    EXPECT_TRUE(IsPinOpen(*second));
    EXPECT_EQ(second->textureName, "level_current");
    EXPECT_EQ(g_modeStage.GetSelected(), second);

    // The score table of the first level, once the service has the post.
    const std::string row = "score=\"" + std::to_string(report.score) + "\"";
    for (int attempt = 0;
         attempt < 100 && server.Fetch("/getscore?level=11").find(row) == std::string::npos;
         ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (auto* box = dynamic_cast<GUIDialog*>(g_modeStage.GetOverlay().FindTopDialog())) {
        ASSERT_NO_FATAL_FAILURE(Click(box, 1));
        ASSERT_TRUE(RunUntil([box] { return !box->IsVisible(); }));
    }
    ASSERT_NO_FATAL_FAILURE(ClickPin(*first));
    EXPECT_EQ(g_modeStage.GetSelected(), first);
    ASSERT_NO_FATAL_FAILURE(Click(g_modeStage.GetControls(), 5));
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeRatings); })) << "no score table";
    ASSERT_TRUE(RunUntil([] { return !g_modeRatings.GetRows().empty(); })) << "an empty table";
    // Rows of a name and a score each, then the player's own score.
    std::vector<std::u16string> texts;
    for (const GUIControl* control : g_modeRatings.GetRows())
        if (const auto* text = dynamic_cast<const GUIText*>(control))
            texts.push_back(text->GetText());
    const std::u16string score = Utf8ToWide(std::to_string(report.score));
    bool listed = false;
    for (size_t i = 0; i + 1 < texts.size(); ++i)
        listed = listed || (texts[i] == kPlayer && texts[i + 1] == score);
    EXPECT_TRUE(listed) << "the table lacks the player's score " << report.score;

    // Back to the map and the title menu, the credits and back.
    ASSERT_NO_FATAL_FAILURE(Click(g_modeRatings.GetControls(), 2));
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeStage); }));
    ASSERT_NO_FATAL_FAILURE(Click(g_modeStage.GetControls(), 2));
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeMenu); }));
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetControls(), kMenuCredits));
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeCredits); }));
    EXPECT_GE(g_modeCredits.GetLines().size(), 2u);
    PushEscape();
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeMenu); }));

    // The quit question's yes ends the main loop.
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetControls(), kMenuQuit));
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetQuitQuestion(), GUIYesNoDialog::kYes));
    bool running = true;
    for (int frame = 0; frame < 100 && running; ++frame)
        running = game.Frame(50);
    EXPECT_FALSE(running) << "the game did not quit";
    game.Close();

    // The second start: the player, the medal and the settings are found,
    // and Play goes straight to the map.
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(g_playerProfiles->GetCurrentName(), kPlayer);
    EXPECT_EQ(g_playerProfiles->GetSettings().flags, settingsFlags);
    const ProfileProgress* progress = CurrentProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->levels[0][0].medal, report.medal);
    ASSERT_NO_FATAL_FAILURE(Click(g_modeMenu.GetControls(), kMenuPlay));
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeStage); })) << "Play did not open the map";
    ASSERT_NE(Pin(1, 1), nullptr);
    EXPECT_EQ(Pin(1, 1)->textureName, MedalTexture(report.medal));
    EXPECT_EQ(g_modeStage.GetSelected(), Pin(1, 2));
}

} // namespace
