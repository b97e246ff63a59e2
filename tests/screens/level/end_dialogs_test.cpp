// The end of a level on the level screen: trophies, the win and loss
// dialogs, their sounds, effects, commands and Escape answers.
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/files/file_system.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/gui/gui_text.h"
#include "engine/platform/key_table.h"
#include "screens/level/dialogs/loose_dlg.h"
#include "screens/level/dialogs/trophy_dlg.h"
#include "screens/level/dialogs/win_dlg.h"
#include "screens/level/hud_helpers.h"
#include "tests/engine/audio/support/fake_audio_backend.h"
#include "tests/engine/audio/support/fake_audio_clock.h"
#include "tests/engine/audio/support/heard_sounds.h"
#include "tests/screens/level/level_fixture.h"
#include "tests/screens/level/textured_objects.h"
#include "tests/support/scripted_random.h"
#include "world/level/current_level.h"

namespace {

// Each sound is a tone with a sample rate of its own. The same table writes the files, loads them
// and names what the backend was given, so the rates must stay distinct.
const SoundRates kSounds = {
    {8000, "trophy_got"}, {11025, "star_1"}, {12000, "star_2"}, {16000, "star_3"}};

using Names = std::vector<std::string>;

// The level screen on a sound output that plays the end's sounds.
class EndDialogsTest : public LevelScreenTest
{
protected:
    void SetUp() override
    {
        // The base goes first: the scratch folder, the file system that is mounted on below and
        // the application come from its set-up.
        LevelScreenTest::SetUp();
        const std::filesystem::path folder = scratch.Path() / "end_sounds";
        std::filesystem::create_directories(folder / "sounds");
        for (const auto& [rate, name] : kSounds) {
            const std::vector<uint8_t> ogg = ToneOfRate(rate);
            // Binary mode keeps the bytes as they are on platforms that translate line ends. The
            // stream is a temporary and closes at the end of the statement, so the file is
            // complete before it is mounted and loaded.
            std::ofstream(folder / "sounds" / (name + ".ogg"), std::ios::binary)
                .write(reinterpret_cast<const char*>(ogg.data()),
                       static_cast<std::streamsize>(ogg.size()));
        }
        g_fileSystem->Mount(folder.string());
        // The old audio goes before its successor is made. The result of the new expression is not
        // kept: the loads below go through g_audio, which the constructor is relied on to set.
        delete g_audio;
        auto output = std::make_unique<FakeAudioBackend>();
        // Taken before the move, which leaves the unique pointer empty.
        backend = output.get();
        new Audio(std::move(output), std::make_unique<FakeAudioClock>(), nullptr);
        for (const auto& entry : kSounds)
            g_audio->LoadSound(entry.second + ".ogg");
        BeginPlay();
    }

    Names Heard() const { return HeardSounds(*backend, kSounds); }

    GUIControl* Child(GUIDialog* dialog, int id) { return dialog->GetChildren().FindById(id); }
    // A control that is absent or no text gives "(none)", so a test that expects an empty text
    // cannot pass by finding nothing.
    std::u16string TextOf(GUIDialog* dialog, int id)
    {
        auto* text = dynamic_cast<GUIText*>(Child(dialog, id));
        return text ? text->GetText() : u"(none)";
    }
    WinDlg* Win() { return game.GetWinDialog(); }

    // The level decided with that medal, the result processed and shown.
    void EndLevel(int medal, int value = 5950)
    {
        driver.stateTime = 0.0f;
        // The texts and the target value are filled in before anything is shown. What opens next
        // is not settled here: with trophies queued it is the trophy dialog, with the driver's
        // lost flag set the loss dialog.
        game.FillWinDialog(medal, u"Time 2:05", u"Crystals 4", u"Score:", value);
        game.ShowWinDialog();
    }

    FakeAudioBackend* backend = nullptr; // owned by the audio
};

TEST_F(EndDialogsTest, EveryTrophyWaitingComesFirstWithItsSoundThenTheWinDialog)
{
    for (int index : {0, 5, 21})
        game.QueueTrophy(index);
    EndLevel(2);
    TrophyDlg* trophy = game.GetTrophyDialog();
    // An index is one less than the number in the string key: 5 reads "ach_06_name", "Sixth". The
    // middle trophy is closed with Escape and the others with their button, so both ways must lead
    // on.
    const struct
    {
        int index;
        const char16_t* name;
        bool escape;
    } shown[] = {{0, u"First", false}, {5, u"Sixth", true}, {21, u"All", false}};
    // Closing one trophy opens the next, so the expectations grow with the pass. On the first, one
    // dialog and one sound have come and 3 - 0 - 1 = 2 trophies still wait.
    for (size_t i = 0; i < std::size(shown); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(trophy->IsVisible());
        EXPECT_EQ(trophy->GetAchievement(), shown[i].index);
        EXPECT_EQ(TextOf(trophy, TrophyDlg::kName), shown[i].name);
        EXPECT_EQ(driver.Count("trophy_dlg"), static_cast<long>(i + 1));
        EXPECT_EQ(Heard(), Names(i + 1, "trophy_got"));
        EXPECT_FALSE(Win()->IsVisible());
        EXPECT_EQ(game.GetTrophies().size(), std::size(shown) - i - 1);
        Settle();
        if (shown[i].escape)
            Key(kKeyEscape);
        else
            Click(Child(trophy, 1045));
    }
    EXPECT_FALSE(trophy->IsVisible());
    EXPECT_TRUE(Win()->IsVisible());
    // The hidden dialog keeps the texts of its last trophy, index 21, so they can still be read
    // here.
    EXPECT_EQ(TextOf(trophy, TrophyDlg::kEarned), u"Won all");
    // The medal's sound comes after the last trophy is closed, not when the level ends.
    Names expected(3, "trophy_got");
    expected.push_back("star_2");
    EXPECT_EQ(Heard(), expected);
}

TEST_F(EndDialogsTest, TheMedalShowsThatManyStarsAndPlaysItsSound)
{
    for (int medal = 0; medal <= 3; ++medal) {
        SCOPED_TRACE(medal);
        // Heard() returns all sounds since set-up, so a pass compares its length with the length
        // before it.
        const size_t heard = Heard().size();
        EndLevel(medal);
        ASSERT_TRUE(Win()->IsVisible());
        // Star k shows when k is below the medal: medal 2 shows stars 0 and 1 and hides star 2.
        for (int k = 0; k < WinDlg::kStars; ++k)
            EXPECT_EQ(Child(Win(), WinDlg::kFirstStar + k)->IsVisible(), k < medal) << k;
        const Names now = Heard();
        if (medal == 0) {
            EXPECT_EQ(now.size(), heard);
        } else {
            ASSERT_EQ(now.size(), heard + 1);
            EXPECT_EQ(now.back(), "star_" + std::to_string(medal));
        }
        // The star effect is logged for medal 0 too, which gives 1 after the first pass and 4
        // after the last.
        EXPECT_EQ(driver.Count("stars"), medal + 1);
        // Hidden again, so that the next pass has to open the dialog itself.
        Win()->Hide();
    }
}

TEST_F(EndDialogsTest, TheValueCountsUpToItsTargetInTwoSeconds)
{
    EndLevel(3, 15000);
    EXPECT_EQ(TextOf(Win(), WinDlg::kValueText), u"Score:0");
    float last = 0.0f;
    // 125 frames of 16 ms make the full 2000 ms. The value grows by 15000 / 2000 = 7.5 per
    // millisecond, so after 62 frames, or 992 ms, it shows 7440.
    for (int frame = 0; frame < 125; ++frame) {
        Run(1, 16);
        ASSERT_GE(Win()->GetShownValue(), last);
        ASSERT_LE(Win()->GetShownValue(), 15000.0f);
        last = Win()->GetShownValue();
        if (frame == 61) { // 992 ms
            EXPECT_EQ(TextOf(Win(), WinDlg::kValueText), u"Score:7440");
        }
    }
    EXPECT_EQ(TextOf(Win(), WinDlg::kValueText), u"Score:15000");
    // More time must not carry the value past its target.
    Run(10);
    EXPECT_EQ(TextOf(Win(), WinDlg::kValueText), u"Score:15000");

    Win()->Hide();
    // With a target of 0 the text stays empty, without even its label.
    EndLevel(1, 0);
    Run(20);
    EXPECT_EQ(TextOf(Win(), WinDlg::kValueText), u"");
}

TEST_F(EndDialogsTest, TheTextsAppearOneAfterTheOtherAndDecorationsGrowToTheirPlace)
{
    EndLevel(3);
    GUIControl* a = Child(Win(), WinDlg::kTextA);
    GUIControl* b = Child(Win(), WinDlg::kTextB);
    EXPECT_EQ(TextOf(Win(), WinDlg::kTextA), u"Time 2:05");
    EXPECT_EQ(TextOf(Win(), WinDlg::kTextB), u"Crystals 4");
    // The strings are set from the start; only the visibility waits. A shows by 192 ms and B some
    // time after that, by 22 frames or 352 ms.
    EXPECT_FALSE(a->IsVisible());
    EXPECT_FALSE(b->IsVisible());
    EXPECT_EQ(driver.Count("aftermath_dlg_sparkle"), 1);
    Run(12, 16); // 192 ms
    EXPECT_TRUE(a->IsVisible());
    EXPECT_FALSE(b->IsVisible());
    Run(10, 16);
    EXPECT_TRUE(b->IsVisible());

    GUIControl* ribbon = Child(Win(), WinDlg::kFirstDecoration);
    // The layout's own rectangle is where the decoration must end up; a changer moves it there, so
    // the count is above zero while it grows.
    const Rect place = ribbon->GetInitialRect();
    EXPECT_NE(ribbon->GetChangerCount(), 0u);
    // Three seconds outlast all the changers, after which the corner and the stars' scale must
    // match the layout.
    Run(30, 100);
    EXPECT_EQ(ribbon->GetChangerCount(), 0u);
    EXPECT_FLOAT_EQ(ribbon->GetRect().x2, place.x2);
    EXPECT_FLOAT_EQ(ribbon->GetRect().y2, place.y2);
    for (int k = 0; k < WinDlg::kStars; ++k)
        EXPECT_FLOAT_EQ(Child(Win(), WinDlg::kFirstStar + k)->GetScale(), 1.0f);
    // Without a font text B has no width: no second sparkle.
    EXPECT_EQ(driver.Count("aftermath_dlg_sparkle"), 1);
}

TEST_F(EndDialogsTest, ALostLevelShowsTheLossDialogWithoutValueStarsOrMedalSound)
{
    // This flag picks the loss dialog, not the medal: a level that is not lost shows the win
    // dialog for medal 0 as well.
    driver.lost = true;
    EndLevel(0);
    EXPECT_FALSE(Win()->IsVisible());
    EXPECT_FALSE(Child(Win(), WinDlg::kValueText)->IsVisible());
    EXPECT_TRUE(game.GetLossDialog()->IsVisible());
    EXPECT_EQ(driver.Count("stars"), 0);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(EndDialogsTest, EscapeOnTheResultDialogGoesToTheMap)
{
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost);
        // Set again for both passes, so that the 0 found later comes from this pass's Escape.
        g_currentLevel = 3;
        driver.lost = lost;
        EndLevel(2);
        Settle();
        Key(kKeyEscape);
        EXPECT_FALSE(Win()->IsVisible());
        EXPECT_FALSE(game.GetLossDialog()->IsVisible());
        EXPECT_EQ(g_currentLevel, 0);
        Settle();
        // The dialogs and the level number are checked right after the key, the mode after 800 ms,
        // once the change to the map is through.
        EXPECT_EQ(g_application->GetCurrentMode(), &map);
        // The log runs on through both passes, so the loss finds the win's entry too and counts 2.
        EXPECT_EQ(driver.Count("result shown"), lost ? 2 : 1);
        // Back from the map, so the second pass starts on the level screen.
        app->SetMode(&game, false);
        Settle();
    }
}

TEST_F(EndDialogsTest, PlayAgainRestartsAndNextLevelGoesOnThroughTheMap)
{
    EndLevel(3);
    Settle();
    Click(Child(Win(), 100));
    EXPECT_FALSE(Win()->IsVisible());
    EXPECT_EQ(driver.Count("restart"), 1);

    driver.lost = true;
    EndLevel(0);
    Settle();
    // Button 100 restarts from the loss dialog as it does from the win dialog, which raises the
    // count to 2.
    Click(Child(game.GetLossDialog(), 100));
    EXPECT_FALSE(game.GetLossDialog()->IsVisible());
    EXPECT_EQ(driver.Count("restart"), 2);

    driver.lost = false;
    g_currentLevel = 4;
    EndLevel(3);
    Settle();
    // Button 101 moves the level number from 4 to 5 at once; the map follows after some frames.
    Click(Child(Win(), 101));
    EXPECT_EQ(g_currentLevel, 5);
    // The two restarts above left no such entry, so the single one comes from going on to the next
    // level.
    EXPECT_EQ(driver.Count("result shown"), 1);
    Settle();
    EXPECT_EQ(g_application->GetCurrentMode(), &map);
}

TEST_F(EndDialogsTest, ARandomSoundTakesItsNumberFromTheGamesGenerator)
{
    // Not named again, but it must live until the last draw. The sound number is the remainder by
    // the count plus one: 5 gives 2 and star_3, while 3 and 0 give 0 and star_1.
    const ScriptedRandom draws{5, 3, 0};
    for (int play = 0; play < 3; ++play)
        hud::PlayRandomSound("star_%d", 3);
    // A count of 0 has no number to choose and plays nothing, so three sounds remain.
    hud::PlayRandomSound("star_%d", 0);
    EXPECT_EQ(Heard(), (Names{"star_3", "star_1", "star_1"}));
}

TEST_F(EndDialogsTest, ASavedLevelGivesItsBarsTrophiesAndObjectivesBack)
{
    game.Hud().AddObstacleBar(12, 5.0f, {0.0f, 0.0f});
    // Of the bar's 5 s, 2000 ms are done, which is the pair cur 2000 and max 5000 expected in the
    // text.
    game.Hud().GetObstacleBars().front()->Advance(2000.0f);
    game.Hud().UseBonus(5); // 15 s in the fixture's table
    game.Hud().GetBonusTimer(5)->Advance(12000.0f);
    // Out of numeric order on purpose for the check below: the queue must come back as it was
    // filled, not sorted.
    for (int index : {6, 2, 9})
        game.QueueTrophy(index);
    // Objectives are objects of the screen's level with a picture.
    AddTexturedObject(level, 31, ObjectClass::Plain, 1);
    AddTexturedObject(level, 7, ObjectClass::Building, 2);
    game.RebuildObjectives({31, 7});
    // WriteLevelState appends just its own elements, so the level element is opened and closed
    // around it here.
    std::string saved = R"(<level mode="0" state="2">)"
                        "\n";
    game.WriteLevelState(saved);
    saved += "</level>\n";

    EXPECT_NE(saved.find(R"(<obstacle id="12" cur="2000" max="5000"/>)"), std::string::npos);
    EXPECT_NE(saved.find(R"(<bonus id="5" cur="12000" max="15000"/>)"), std::string::npos);
    // Empties the trophy queue, so the trophies found after reading come from the text.
    game.ResetLevelHud();
    Level reread;
    reread.SetScreen(&game);
    ASSERT_TRUE(reread.ReadXml(saved.data(), saved.size()));
    // The bars stay in the level that was read, as entries for the HUD to pick up, while trophies
    // and objectives go to its screen. The size is asserted before the entries are indexed.
    ASSERT_EQ(reread.savedBars.size(), 2u);
    EXPECT_EQ(reread.savedBars[0].kind, SavedBar::kObstacle);
    EXPECT_EQ(reread.savedBars[0].id, 12);
    EXPECT_EQ(reread.savedBars[0].cur, 2000);
    EXPECT_EQ(reread.savedBars[0].max, 5000);
    EXPECT_EQ(reread.savedBars[1].kind, SavedBar::kBonus);
    EXPECT_EQ(reread.savedBars[1].id, 5);
    EXPECT_EQ(reread.savedBars[1].cur, 12000);
    EXPECT_EQ(reread.savedBars[1].max, 15000);
    EXPECT_EQ(std::vector<int>(game.GetTrophies().begin(), game.GetTrophies().end()),
              (std::vector<int>{6, 2, 9}));
    EXPECT_EQ(game.GetObjectiveIds(), (std::vector<int>{31, 7}));
    // The local level lets go of the screen before it is destroyed at the end of the test.
    reread.SetScreen(nullptr);
}

} // namespace
