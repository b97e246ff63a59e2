/*
 * Builds the world the score table runs in, with a scratch save folder, a one-player profile, a
 * small layout and an application on a fake clock, and then drives it. SetUp makes everything that
 * does not depend on the server, and Open adds the strings, which name the server, and the
 * application before it shows the screen. Screen time moves only when a frame helper advances the
 * clock, while requests run in real time. WaitForTable bridges the two, and Open, Command and
 * ClickAt all end with it.
 */
#include "tests/screens/ratings/ratings_fixture.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/data/string_table.h"
#include "engine/files/file_system.h"
#include "engine/files/player_profiles.h"
#include "engine/gui/gui_text.h"
#include "engine/platform/input_event.h"
#include "engine/platform/save_folder.h"
#include "tests/support/save_bytes.h"
#include "world/level/current_level.h"
#include "world/tables/profile_progress.h"

namespace {

constexpr const char* kLayout = R"(<controls>
  <text id="9" text="ratings_title" x="-280" y="262" w="560" h="50"/>
  <button id="3" x="-350" y="262" w="60" h="50"/>
  <button id="4" x="290" y="262" w="60" h="50"/>
  <button id="10" x="-350" y="320" w="100" h="50"/>
  <button id="11" x="-200" y="320" w="100" h="50"/>
  <button id="12" x="-50" y="320" w="100" h="50"/>
  <button id="13" x="372" y="120" w="100" h="50"/>
  <button id="14" x="372" y="60" w="100" h="50"/>
  <button id="1" x="372" y="-370" w="100" h="50"/>
  <button id="2" x="-500" y="-370" w="100" h="50"/>
</controls>)";

} // namespace

// One test calls this again after releasing the services, so every step must work on a scratch
// folder that is already filled: existing folders are accepted and files are overwritten.
void RatingsTest::SetUp()
{
    // Keeps requests to the local test server from going through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    // This has to come before SetUpSaveFolder, so that the profiles land in the scratch folder and
    // not in the user's own data.
    setenv("XDG_DATA_HOME", (scratch.Path() / "data").c_str(), 1);
    ASSERT_TRUE(SetUpSaveFolder());
    std::filesystem::create_directories(scratch.Path() / "content");
    std::ofstream(scratch.Path() / "content" / "ratings_gui.xml", std::ios::binary) << kLayout;
    CreateFileSystem();
    owned.Hold(g_fileSystem);
    g_fileSystem->Mount((scratch.Path() / "content").string());

    SaveBytes bytes;
    bytes.Le16(0);
    bytes.Name(u"Bob");
    // Slot 0 holds the one player; the remaining slots are filled with empty names so that the
    // blob has kSlotCount of them. It must be written before CreatePlayerProfiles.
    for (size_t empty = 1; empty < PlayerProfiles::kSlotCount; ++empty)
        bytes.Name(u"");
    ASSERT_TRUE(PlayerProfiles::WriteBlob("Profiles", bytes.Bytes()));
    CreatePlayerProfiles(std::make_unique<ProfileProgress>());
    owned.Hold(g_playerProfiles);
    ASSERT_NE(CurrentProgress(), nullptr);
    // The indices count from zero, so [1][2] is level 2-3, the level Open shows by default.
    CurrentProgress()->levels[1][2].bestScore = kOwnBest;

    RatingsScreens screens;
    screens.map = &mapScreen;
    screens.level = &levelScreen;
    ratings.SetScreens(screens);
    // Two and three seconds keep a stalled server from holding up a test for long, and 256 << 10
    // caps a reply at 262144 bytes.
    ratings.SetHttpLimits(
        {std::chrono::milliseconds(2000), std::chrono::milliseconds(3000), size_t(256) << 10});
}

void RatingsTest::TearDown()
{
    // The screen goes first, while the application and the services it was used with still exist.
    ratings.Release();
    owned.Release();
}

void RatingsTest::Open(const std::string& server, int episode, int level)
{
    // Files are found by the folders mounted, so the strings get their own.
    const std::filesystem::path folder = scratch.Path() / "strings";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "strings.xml", std::ios::binary)
        << "<StringTable><String name=\"stat_server\" value=\"" << server << "\"/>"
        << "<String name=\"level\" value=\"Level\"/><String name=\"total_score\" value=\"Total\"/>"
        << "<String name=\"your_score\" value=\"You\"/>"
        << "<String name=\"ratings_unavailable\" value=\"Unavailable\"/>"
        << "<String name=\"rat_control013\" value=\"All levels\"/></StringTable>";
    g_fileSystem->Mount(folder.string());
    CreateStringTable();
    owned.Hold(g_stringTable);
    ASSERT_TRUE(g_stringTable->Load("strings"));
    g_currentEpisode = episode;
    g_currentLevel = level;
    app = new Application(services, clock);
    owned.Hold(app);
    app->SetMode(&ratings, false);
    WaitForTable();
}

void RatingsTest::Frames(int count)
{
    // Each frame is 100 ms of fake time, so ten of them make one second however fast the test
    // really runs.
    for (int frame = 0; frame < count; ++frame) {
        clock.now += 100;
        app->Frame();
    }
}

void RatingsTest::WaitForTable()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A request that has not started yet also reads as idle, so 800 ms of fake time pass before
    // the state is first looked at.
    Frames(8);
    // The reply comes in real time, hence the real clock and the short sleep. Running out of time
    // is not reported here; a caller that cares checks the request state itself.
    while (ratings.GetRequestState() != ModeRatings::kRequestIdle &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frames(1);
    }
    Frames(2);
}

void RatingsTest::Command(int id)
{
    ratings.OnCommand(id);
    WaitForTable();
}

void RatingsTest::ClickAt(Vec2 position)
{
    services.cursor = position;
    clock.now += 16;
    app->Frame();
    app->OnInput(kEventMouseMove, 0);
    // Press and release follow each other with no frame between them, so both meet the control
    // under the same cursor.
    app->OnInput(kEventLeftDown, 0);
    app->OnInput(kEventLeftUp, 0);
    WaitForTable();
}

std::vector<const GUIText*> RatingsTest::RowTexts() const
{
    std::vector<const GUIText*> texts;
    // Rows that are not texts, such as the separator above the own score, drop out here. The
    // pointers still belong to the screen.
    for (const GUIControl* row : ratings.GetRows())
        if (const auto* text = dynamic_cast<const GUIText*>(row))
            texts.push_back(text);
    return texts;
}

std::vector<std::u16string> RatingsTest::RowStrings() const
{
    std::vector<std::u16string> strings;
    for (const GUIText* text : RowTexts())
        strings.push_back(text->GetText());
    return strings;
}
