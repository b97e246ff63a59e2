/*
 * Builds a running level screen for the tests from small XML files, a simulated clock and a driver
 * that records its calls. Set-up starts the services on those files, loads the tables, connects
 * driver, level and game, and enters the game mode. The tests then act through helpers that place
 * the cursor, send input and run frames, so that time and input reach the screen through the
 * application. What the screen asks of the driver ends up as text entries in a log, which the
 * tests count.
 */
#include "tests/screens/level/level_fixture.h"

#include <algorithm>
#include <memory>

#include "engine/data/value_table.h"
#include "engine/files/player_profiles.h"
#include "engine/gui/gui_dialog.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/platform/input_event.h"
#include "tests/support/screen_services.h"
#include "world/tables/bonus_info.h"
#include "world/tables/profile_progress.h"

namespace {

// The level clock upright at the right, the meter flat along the bottom,
// the pause button at the top right; the pause menu's buttons in a row.
constexpr const char* kFiles[][2] = {
    {"game_gui.xml",
     R"(<controls>
          <button id="16" x="380" y="330" w="100" h="40"/>
          <text id="18" x="-40" y="330" w="80" h="40"/>
          <progress id="30" flags="v" x="450" y="-200" w="30" h="400"/>
          <progress id="31" x="-480" y="300" w="300" h="20"/>
          <text id="35" x="-120" y="330" w="80" h="40"/>
          <text id="40" x="-480" y="330" w="80" h="40"/>
          <text id="41" x="-380" y="330" w="80" h="40"/>
          <text id="42" x="-280" y="330" w="80" h="40"/>
          <text id="50" x="-400" y="330" w="20" h="40"/>
          <text id="51" x="-300" y="330" w="20" h="40"/>
          <text id="52" x="-200" y="330" w="20" h="40"/>
          <text id="110" x="-480" y="290" w="80" h="40"/>
          <text id="111" x="-380" y="290" w="80" h="40"/>
          <text id="112" x="-280" y="290" w="80" h="40"/>
          <text id="72" x="-320" y="-380" w="640" h="100"/>
          <progress id="73" x="-300" y="-300" w="600" h="20"/>
          <text id="74" x="-480" y="250" w="80" h="20"/>
          <progress id="75" x="-480" y="220" w="200" h="20"/>
          <text id="76" x="-480" y="190" w="80" h="20"/>
          <progress id="77" x="-480" y="160" w="200" h="20"/>
          <text id="89" x="100" y="330" w="80" h="40"/>
        </controls>)"},
    {"game_gui_ovr.xml",
     R"(<controls><pic id="78" x="0" y="0" w="10" h="10"/><text id="79" x="0" y="0" w="10" h="10"/></controls>)"},
    {"menu_dlg.xml",
     R"(<dialog w="400" h="300"/><controls><pic id="100"/>
          <button id="1000" x="-150" y="0" w="80" h="40"/>
          <button id="1001" x="-50" y="0" w="80" h="40"/>
          <button id="1010" x="50" y="0" w="80" h="40"/>
          <button id="1002" x="-150" y="-60" w="80" h="40"/></controls>)"},
    {"settings_dlg.xml",
     R"(<dialog w="400" h="300"/><controls>
          <slider id="1030" x="-100" y="100" w="200" h="30"/>
          <slider id="1031" x="-100" y="50" w="200" h="30"/>
          <checkbox id="1034" x="0" y="0"/>
          <button id="1035" x="-40" y="-100" w="80" h="40"/></controls>)"},
    {"win_dlg.xml",
     R"(<dialog w="600" h="400"/><controls><pic id="1100"/>
          <pic id="1104" x="-150" y="150" w="60" h="-60"/>
          <pic id="1105" x="-30" y="150" w="60" h="-60"/>
          <pic id="1106" x="90" y="150" w="60" h="-60"/>
          <pic id="1110" x="-280" y="150" w="40" h="-20"/>
          <pic id="1112" x="-280" y="-50" w="40" h="-20"/>
          <text id="1101" x="-200" y="-60" w="400" h="40"/>
          <text id="1102" x="-200" y="40" w="400" h="30"/>
          <text id="1103" x="-200" y="0" w="400" h="30"/>
          <button id="100" x="-250" y="-150" w="80" h="40"/>
          <button id="101" x="-40" y="-150" w="80" h="40"/>
          <button id="102" x="170" y="-150" w="80" h="40"/></controls>)"},
    {"loose_dlg.xml",
     R"(<dialog w="400" h="300"/><controls><pic id="1100"/>
          <button id="100" x="-150" y="-100" w="80" h="40"/>
          <button id="102" x="70" y="-100" w="80" h="40"/></controls>)"},
    {"ach_dlg.xml",
     R"(<dialog w="400" h="300"/><controls><pic id="1040"/>
          <text id="1042" x="-150" y="50" w="300" h="30"/>
          <text id="1043" x="-150" y="0" w="300" h="30"/>
          <pic id="1044" x="-30" y="130" w="60" h="-60"/>
          <button id="1045" x="-40" y="-100" w="80" h="40"/></controls>)"},
    {"bonus_params.xml",
     R"(<BonusDesc>
          <Bonus id="0" pic="b0" desc="Run" time="20"/>
          <Bonus id="1" pic="b1" desc="Work" time="20"/>
          <Bonus id="4" pic="b4" desc="Two" time="0"/>
          <Bonus id="5" pic="b5" desc="Clock" time="15"/>
        </BonusDesc>)"},
    {"values.xml",
     R"(<ValueTable>
          <Value name="if_gm_bonus_btn_w_s" value="40"/>
          <Value name="if_gm_bonus_btn_h_s" value="40"/>
          <Value name="if_gm_bonus_btn_w_w" value="40"/>
          <Value name="if_gm_bonus_btn_h_w" value="40"/>
          <Value name="if_gm_progress_w" value="50"/>
          <Value name="if_gm_progress_h" value="-10"/>
          <Value name="if_gm_confirm_w" value="20"/>
          <Value name="if_gm_confirm_h" value="20"/>
        </ValueTable>)"},
    {"strings.xml",
     R"(<StringTable>
          <String name="score" value="Score"/>
          <String name="click_to_start" value="Click to start"/>
          <String name="control016" value="Pause"/>
          <String name="ach_01_name" value="First"/>
          <String name="ach_01_earn" value="Won first"/>
          <String name="ach_06_name" value="Sixth"/>
          <String name="ach_22_name" value="All"/>
          <String name="ach_22_earn" value="Won all"/>
        </StringTable>)"},
};

} // namespace

bool RecordingDriver::StartLevel()
{
    // Logged before the outcome is known, so a start that fails is counted too.
    log.push_back("start");
    // A failed start returns before it touches the game.
    if (!startSucceeds)
        return false;
    // The timers start last, on a HUD that has just been reset. They read the level's fields now,
    // so a test that changes these later has to start the timers again itself.
    game->ShowStartOverlay();
    game->Hud().ResetHud();
    game->Hud().StartLevelTimer(level->timeNorm);
    game->Hud().StartBonusTimer(level->bonusSpeed);
    return true;
}

// Counts entries equal to the whole text, over everything logged so far; a test with several
// rounds therefore expects growing numbers.
long RecordingDriver::Count(const std::string& entry) const
{
    return std::count(log.begin(), log.end(), entry);
}

void LevelScreenTest::SetUp()
{
    // A fatal assertion leaves only the function it stands in. The wrapper makes SetUp stop as
    // well when starting the services fails.
    ASSERT_NO_FATAL_FAILURE(StartScreenServices(scratch, kFiles, owned));
    ASSERT_TRUE(LoadBonusInfo());
    CreateValueTable();
    // Handed over for release before the load is tried, so a failed assertion on the next line
    // still leaves the table to be released by TearDown.
    owned.Hold(g_valueTable);
    ASSERT_TRUE(g_valueTable->Load("values"));
    CreatePlayerProfiles(std::make_unique<ProfileProgress>());
    owned.Hold(g_playerProfiles);

    // Costs by bonus id; 2 and 3 are 0, since the table above holds only the bonuses 0, 1, 4 and
    // 5.
    level.bonusCost = {25, 50, 0, 0, 10, 30};
    // The driver's StartLevel reads both pointers, so they are set before the game mode is
    // entered.
    driver.game = &game;
    driver.level = &level;
    app = new Application(services, clock);
    // The list of owned services frees the application; the fixture's pointer only refers to it.
    owned.Hold(app);
    game.SetDriver(&driver);
    GameScreens screens;
    screens.map = &map;
    screens.comics = &comics;
    game.SetScreens(screens);
    // Comes after the driver and the other screens are in place, because from here on the game
    // runs and may call on them.
    app->SetMode(&game, false);
    Settle();
}

void LevelScreenTest::TearDown()
{
    // The game lets go of its things while the application and the services still exist; these go
    // afterwards.
    game.Release();
    owned.Release();
}

void LevelScreenTest::Run(int frames, uint32_t frameTime)
{
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves before the frame, so the frame sees the time as passed: Run(12, 16) is
        // 192 ms. The result depends on the frame count and length, not on real time.
        clock.now += frameTime;
        app->Frame();
    }
}

void LevelScreenTest::Settle()
{
    // 800 ms, used before input to a newly opened dialog and before checks that a mode change is
    // through.
    Run(8, 100);
}

void LevelScreenTest::Key(int gameKey)
{
    // Press and release both arrive before the one frame that lets the screen react.
    app->OnInput(kEventKeyDown, gameKey);
    app->OnInput(kEventKeyUp, gameKey);
    Run(1);
}

void LevelScreenTest::ClickAt(Vec2 position)
{
    // The events carry no position; it comes from the services' cursor. That is why the cursor is
    // set and a frame run before the mouse events, and one more frame after them shows the effect.
    services.cursor = position;
    Run(1);
    app->OnInput(kEventMouseMove, 0);
    app->OnInput(kEventLeftDown, 0);
    app->OnInput(kEventLeftUp, 0);
    Run(1);
}

void LevelScreenTest::Click(const GUIControl* control)
{
    // Ends this helper and marks the test as failed, but the test itself goes on after the call.
    ASSERT_NE(control, nullptr);
    // Clicks the place, not the control: whatever takes input at that centre gets it.
    ClickAt(control->GetCentre());
}

void LevelScreenTest::Hover(const GUIControl* control)
{
    ASSERT_NE(control, nullptr);
    services.cursor = control->GetCentre();
    Run(1);
    // As for a click, but without the button: the cursor is in place for a frame, then the move is
    // reported and a frame shows the tooltip.
    app->OnInput(kEventMouseMove, 0);
    Run(1);
}

GUIControl* LevelScreenTest::PauseButton(int id)
{
    // An id the menu does not have gives null, which Click and Hover turn into a failure.
    return game.GetPauseMenu()->GetChildren().FindById(id);
}

void LevelScreenTest::BeginPlay()
{
    // The origin is the middle of the screen, where game_gui.xml places no control. The click
    // takes two frames, so a test that needs exact times reads its start value after this call.
    ClickAt({0.0f, 0.0f});
}

float LevelScreenTest::LevelElapsed()
{
    GUIProgressBar* bar = game.Hud().GetLevelTimeBar();
    // The bar's value runs down from its maximum, so the difference is the time played: a maximum
    // of 240000 with 140000 left gives 100000 ms.
    return bar->GetMaximum() - bar->GetValue();
}
