/*
 * Builds the small world the map tests run in and gives them hands to act on it. SetUp writes
 * layouts, texts and a player profile into a scratch folder, creates the global services over them
 * and connects the stage to its neighbouring screens. After that a test usually edits Progress,
 * calls EnterMap, and acts through MoveTo, ClickAt and Key, which move the fake cursor and clock
 * and send events to the application. Nothing moves on its own: time advances only where these
 * helpers, or a test, add to the clock and run a frame.
 */
#include "tests/screens/map/map_fixture.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/data/string_table.h"
#include "engine/files/file_system.h"
#include "engine/files/player_profiles.h"
#include "engine/platform/input_event.h"
#include "engine/platform/save_folder.h"
#include "tests/engine/audio/support/fake_audio_backend.h"
#include "tests/engine/audio/support/fake_audio_clock.h"
#include "tests/support/save_bytes.h"
#include "world/tables/profile_progress.h"

namespace {

// The map spans -1000..1000; pins are 20 units wide.
constexpr const char* kFiles[][2] = {
    {"level_00_00.xml",
     R"(<level mode="2">
          <object id="1" tex="map_back" class="0" pos="0,0" size="1000,300"/>
          <object id="10" tex="pin" class="1" subclass="0" pos="-200,0" size="10,10" links="1,1"/>
          <object id="11" tex="pin" class="1" subclass="0" pos="-100,0" size="10,10" links="1,2"/>
          <object id="12" tex="pin" class="1" subclass="0" pos="0,0" size="10,10" links="1,10"/>
          <object id="13" tex="pin" class="1" subclass="0" pos="100,0" size="10,10" links="2,1"/>
          <object id="20" tex="comic" class="1" subclass="1" pos="200,0" size="10,10" links="0,1"/>
          <object id="21" tex="comic" class="1" subclass="1" pos="300,0" size="10,10" links="0,2"/>
          <object id="30" tex="cup" class="1" subclass="2" pos="400,0" size="10,10" links="1,0" sprite="0,0,2,1,100,0"/>
          <object id="40" tex="tower_01" class="1" subclass="4" pos="-400,100" size="20,20" links="1,0"/>
        </level>)"},
    {"episode_scroll.xml",
     R"(<controls>
          <button id="4" x="-500" y="-20" w="40" h="40"/>
          <button id="3" x="460" y="-20" w="40" h="40"/>
        </controls>)"},
    {"episode_map.xml",
     R"(<controls>
          <button id="1" x="300" y="-350" w="80" h="40"/>
          <button id="2" x="-380" y="-350" w="80" h="40"/>
          <button id="5" x="200" y="-350" w="80" h="40"/>
          <text id="88" x="-100" y="330" w="200" h="30"/>
        </controls>)"},
    {"ok_dlg.xml",
     R"(<dialog/><controls><pic id="100"/><text id="10"/>
          <button id="1" x="-40" y="-80" w="80" h="40"/></controls>)"},
    {"map_strings.xml",
     R"(<StringTable>
          <String name="score" value="Score"/>
          <String name="map_control001" value="Play it"/>
          <String name="wonder_explain" value="Wonders grow"/>
          <String name="complete_message" value="All done"/>
          <String name="level" value="Level"/>
          <String name="time" value="Time"/>
          <String name="level_name_01_02" value="Mill"/>
          <String name="unfinished" value="Open"/>
          <String name="locked" value="Shut"/>
          <String name="map_comics" value="Story"/>
          <String name="comics_name_02" value="Valley"/>
          <String name="map_achievement" value="Trophy"/>
          <String name="ach_01_name" value="Quick"/>
          <String name="ach_01_desc" value="Be quick"/>
          <String name="ach_01_earn" value="Earned"/>
          <String name="map_wonder" value="Wonder"/>
          <String name="wonder_1" value="Tower"/>
          <String name="wonder_completed" value="Complete"/>
          <String name="wonder_progress" value="%d of 10"/>
          <String name="wonder_description" value="Gold in %d"/>
        </StringTable>)"},
};

} // namespace

void MapTest::SetUp()
{
    // Set before the save folder is made, so that saves land in the scratch folder and not in the
    // user's own data.
    setenv("XDG_DATA_HOME", (scratch.Path() / "data").c_str(), 1);
    ASSERT_TRUE(SetUpSaveFolder());
    std::filesystem::create_directories(scratch.Path() / "content");
    // Each entry is a file name and its content. They must be on disk before the file system
    // mounts the folder and the first layout is asked for.
    for (const auto& file : kFiles)
        std::ofstream(scratch.Path() / "content" / file[0], std::ios::binary) << file[1];
    CreateFileSystem();
    // Every global service is handed to the holder as soon as it exists, and TearDown releases
    // them together.
    owned.Hold(g_fileSystem);
    g_fileSystem->Mount((scratch.Path() / "content").string());
    CreateStringTable();
    owned.Hold(g_stringTable);
    // The result isn't kept because the object is reached through g_audio, which is held next.
    new Audio(std::make_unique<FakeAudioBackend>(false), std::make_unique<FakeAudioClock>(),
              nullptr);
    owned.Hold(g_audio);
    SaveBytes bytes;
    bytes.Le16(0);
    bytes.Name(u"Ann");
    // Slot 0 is Ann's, so the empty names start at 1 and fill the remaining slots.
    for (size_t empty = 1; empty < PlayerProfiles::kSlotCount; ++empty)
        bytes.Name(u"");
    // Written before the profiles are created, so that the player is there for them to find and
    // CurrentProgress has a record to give.
    ASSERT_TRUE(PlayerProfiles::WriteBlob("Profiles", bytes.Bytes()));
    CreatePlayerProfiles(std::make_unique<ProfileProgress>());
    owned.Hold(g_playerProfiles);

    app = new Application(services, clock);
    owned.Hold(app);
    StageScreens screens;
    screens.menu = &menu;
    screens.level = &game;
    screens.ratings = &ratings;
    screens.comics = &comics;
    // Instead of playing anything, this notes the comic's number and whether the map comes next:
    // comic 1 followed by the map gives "1 then map".
    screens.playComic = [this](int comic, Mode* after) {
        comicPlayed = std::to_string(comic) + (after == &stage ? " then map" : "");
    };
    stage.SetScreens(screens);
}

void MapTest::TearDown()
{
    // The stage gives the level back first, while the services it was entered with still exist.
    stage.Release();
    owned.Release();
}

ProfileProgress& MapTest::Progress()
{
    // Needs the current player made in SetUp. Changes show on the map only after the next
    // EnterMap.
    return *CurrentProgress();
}

void MapTest::EnterMap()
{
    // Entering again while the map is already current is allowed, and tests rely on it to have the
    // pins rebuilt from a changed record.
    app->SetMode(&stage, false);
    Settle();
}

void MapTest::Settle()
{
    // Eight frames of 100 ms, 800 ms in all: long enough for fades and changes of screen, though
    // not for a wonder's reveal.
    for (int frame = 0; frame < 8; ++frame) {
        clock.now += 100;
        app->Frame();
    }
}

LevelObject& MapTest::Object(int id)
{
    LevelObject* object = level.FindObject(id);
    EXPECT_NE(object, nullptr) << id;
    // A missing id fails the test but doesn't stop it, so a valid reference is still needed. The
    // first object serves, which requires a map that has been loaded.
    return object ? *object : level.objects[0];
}

Vec2 MapTest::ScreenPoint(const LevelObject& object)
{
    // Holds only for the present scroll: at 488 the pin at -200 shows at 288, and after any
    // scrolling the point must be asked for again.
    return {object.box.centre.x + stage.GetScroll().x, object.box.centre.y + stage.GetScroll().y};
}

void MapTest::MoveTo(Vec2 position)
{
    // The cursor is placed before the frame and the event, since the event itself carries no
    // coordinates.
    services.cursor = position;
    clock.now += 16;
    app->Frame();
    app->OnInput(kEventMouseMove, 0);
}

void MapTest::ClickAt(Vec2 position)
{
    MoveTo(position);
    // No frame runs between press and release, so the two can't be taken for a drag.
    app->OnInput(kEventLeftDown, 0);
    app->OnInput(kEventLeftUp, 0);
    Settle();
}

void MapTest::Key(int gameKey)
{
    app->OnInput(kEventKeyDown, gameKey);
    app->OnInput(kEventKeyUp, gameKey);
    Settle();
}
