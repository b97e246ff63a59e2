/*
 * Builds a complete title menu for the tests and drives it by hand. SetUp starts the services over
 * the small layouts below, writes a profile file, then creates the application and shows the menu.
 * After that time moves only when a helper advances the fake clock and runs a frame, so the input
 * helpers end in Settle and tests can check the result at once. Key, Character and ClickAt go in
 * through the application's events, while Command and Answer enter further in, at the menu and at
 * the dialog. TearDown lets go of the menu before the services.
 */
#include "tests/screens/menu/menu_fixture.h"

#include <memory>

#include "engine/files/player_profiles.h"
#include "engine/gui/gui_dialog.h"
#include "engine/platform/input_event.h"
#include "tests/support/save_bytes.h"
#include "tests/support/screen_services.h"
#include "world/tables/profile_progress.h"

namespace {

// Buttons are 80 x 40, a row of them below each dialog's centre.
constexpr const char* kFiles[][2] = {
    {"menu.xml",
     R"(<controls>
          <button id="1" x="-300" y="200" w="80" h="40"/>
          <button id="2" x="-200" y="200" w="80" h="40"/>
          <button id="3" x="-100" y="200" w="80" h="40"/>
          <button id="4" x="0" y="200" w="80" h="40"/>
          <button id="11" x="100" y="200" w="80" h="40"/>
          <pic id="20" x="-150" y="-300" w="300" h="40"/>
          <button id="19" x="-150" y="-300" w="300" h="40" font="1" font_size="20"/>
        </controls>)"},
    {"yesno_dlg.xml",
     R"(<dialog/><controls><pic id="100"/><text id="10"/>
          <button id="1" x="-150" y="-80" w="80" h="40"/>
          <button id="2" x="-40" y="-80" w="80" h="40"/>
          <button id="3" x="70" y="-80" w="80" h="40"/></controls>)"},
    {"ok_dlg.xml",
     R"(<dialog/><controls><pic id="100"/><text id="10"/>
          <button id="1" x="-40" y="-80" w="80" h="40"/></controls>)"},
    {"settings_dlg.xml",
     R"(<dialog w="500" h="400"/><controls><pic id="100"/>
          <slider id="1030" x="-100" y="100" w="200" h="30"/>
          <slider id="1031" x="-100" y="50" w="200" h="30"/>
          <checkbox id="1032" x="-100" y="0" w="30" h="30"/>
          <checkbox id="1033" x="-50" y="0" w="30" h="30"/>
          <checkbox id="1034" x="0" y="0" w="30" h="30"/>
          <button id="1035" x="-40" y="-150" w="80" h="40"/></controls>)"},
    {"menu_hide.xml",
     R"(<dialog w="400" h="300"/><controls><pic id="100"/>
          <button id="1001" x="-150" y="0" w="80" h="40"/>
          <button id="1002" x="-50" y="0" w="80" h="40"/>
          <button id="1003" x="50" y="0" w="80" h="40"/>
          <button id="3" x="-40" y="-100" w="80" h="40"/></controls>)"},
    {"player_select.xml",
     R"(<dialog w="500" h="400"/><controls><pic id="100"/>
          <listbox id="23" x="-100" y="0" w="200" h="160" font_size="20"/>
          <button id="1" x="-200" y="-150" w="80" h="40"/>
          <button id="3" x="-100" y="-150" w="80" h="40"/>
          <button id="21" x="0" y="-150" w="80" h="40"/>
          <button id="22" x="100" y="-150" w="80" h="40"/></controls>)"},
    {"player_name.xml",
     R"(<dialog w="400" h="300"/><controls><pic id="100"/>
          <input id="25" x="-100" y="0" w="200" h="40"/>
          <button id="1" x="-150" y="-100" w="80" h="40"/>
          <button id="2" x="-40" y="-100" w="80" h="40"/>
          <button id="3" x="70" y="-100" w="80" h="40"/></controls>)"},
    {"rate_dlg.xml",
     R"(<dialog w="400" h="300"/><controls><pic id="100"/>
          <button id="7" x="-40" y="-100" w="80" h="40"/></controls>)"},
    {"diff_sel_dlg.xml",
     R"(<dialog w="400" h="300"/><controls><pic id="100"/>
          <button id="1" x="-150" y="-100" w="80" h="40"/>
          <button id="2" x="70" y="-100" w="80" h="40"/></controls>)"},
    {"strings.xml",
     R"(<StringTable>
          <String name="welcome_user" value="Welcome"/>
          <String name="change_player" value="Change"/>
          <String name="really_exit" value="Quit?"/>
        </StringTable>)"},
};

} // namespace

void MenuTest::SetUp()
{
    // A fatal failure inside the helper would by itself return just from the helper. The wrapper
    // stops SetUp as well, before anything is built on missing services.
    ASSERT_NO_FATAL_FAILURE(StartScreenServices(scratch, kFiles, owned));
    // Made again by each MakeProfiles and Restart.
    owned.Hold(g_playerProfiles);
    // Needed before the menu is shown, since its welcome caption names the current player.
    MakeProfiles(0, {u"Bob"});

    app = new Application(services, clock);
    owned.Hold(app);
    MenuScreens screens;
    screens.map = &map;
    screens.level = &level;
    screens.comics = &comics;
    screens.credits = &credits;
    // Only notes the call and plays nothing. The suffix tells whether the level follows, as in
    // "comic 1 then level".
    screens.playComic = [this](int comic, Mode* after) {
        hooks.push_back("comic " + std::to_string(comic) + (after == &level ? " then level" : ""));
    };
    screens.continueSavedLevel = [this] { hooks.push_back("continue"); };
    menu.SetScreens(screens);
    menu.SetDisplay(&display);
    // Comes after the screens and the display are set, so the menu has them from its first frame.
    app->SetMode(&menu, false);
    // Ends the opening fade, so a test's first input meets a menu at rest.
    Settle();
}

void MenuTest::TearDown()
{
    // The menu is a member and outlives this function. It is released first, while the services it
    // was built on still exist.
    menu.Release();
    owned.Release();
}

void MenuTest::MakeProfiles(int current, std::initializer_list<const char16_t*> names)
{
    // Must come before the write: Restart relies on the old profiles being saved when they go, and
    // a later delete could put them over the new file.
    delete g_playerProfiles;
    SaveBytes bytes;
    // The file is the current slot as 16 bits, then one name for each slot. For (2, {Ann, empty,
    // Cid}) that is 2, the three names as given, and empty names up to kSlotCount.
    bytes.Le16(static_cast<uint16_t>(current));
    for (std::u16string_view name : names)
        bytes.Name(name);
    for (size_t empty = names.size(); empty < PlayerProfiles::kSlotCount; ++empty)
        bytes.Name(u"");
    ASSERT_TRUE(PlayerProfiles::WriteBlob("Profiles", bytes.Bytes()));
    // The progress object is new as well, so a reference taken from Progress() earlier must be
    // fetched again.
    CreatePlayerProfiles(std::make_unique<ProfileProgress>());
}

void MenuTest::Restart()
{
    // Nothing is written here by hand, so what the new profiles show is what really reached the
    // files.
    delete g_playerProfiles;
    CreatePlayerProfiles(std::make_unique<ProfileProgress>());
}

void MenuTest::Settle()
{
    // Eight steps of 100 move the clock by 800, which has to outlast the longest chain of fades.
    // Several frames are needed and not one long one, because an answer is carried out in one
    // frame and its effects run on in later ones.
    for (int frame = 0; frame < 8; ++frame) {
        clock.now += 100;
        app->Frame();
    }
}

void MenuTest::Key(int gameKey)
{
    // Down and up arrive with no frame between them. Typed text takes another way, through
    // Character.
    app->OnInput(kEventKeyDown, gameKey);
    app->OnInput(kEventKeyUp, gameKey);
    Settle();
}

void MenuTest::Character(int unit)
{
    app->OnInput(kEventCharacter, unit);
    Settle();
}

void MenuTest::Click(const GUIControl* control)
{
    // Lets tests pass a FindById result unchecked. The failure ends this helper, not the calling
    // test.
    ASSERT_NE(control, nullptr);
    // Whether the control is visible or enabled is not looked at, so a test can click a disabled
    // button and see that nothing happens.
    ClickAt(control->GetCentre());
}

void MenuTest::ClickAt(Vec2 position)
{
    // The mouse events carry no position. The cursor is placed first and one frame is run, so that
    // the application knows the new place when the button goes down.
    services.cursor = position;
    clock.now += 16;
    app->Frame();
    app->OnInput(kEventMouseMove, 0);
    app->OnInput(kEventLeftDown, 0);
    app->OnInput(kEventLeftUp, 0);
    Settle();
}

void MenuTest::Command(int id)
{
    // Skips the button and its hit test, so it works whatever lies over the menu.
    menu.OnCommand(id);
    Settle();
}

void MenuTest::Answer(GUIDialog* dialog, int id)
{
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsVisible());
    // Only stored here and carried out by the frames in Settle. No button with this id has to be
    // visible, or even to exist.
    dialog->SetPendingResult(id);
    Settle();
}

std::vector<const GUIDialog*> MenuTest::OpenDialogs()
{
    std::vector<const GUIDialog*> open;
    // The menu's list also holds buttons and pictures, so the kind is checked first, which makes
    // the cast below valid. List order is kept, so back() is the topmost dialog. The pointers
    // still belong to the menu.
    for (const auto& control : menu.GetControls().GetControls())
        if (control->GetKind() == kControlDialog && control->IsVisible())
            open.push_back(static_cast<const GUIDialog*>(control.get()));
    return open;
}

ProfileProgress& MenuTest::Progress()
{
    return *CurrentProgress();
}

ProfileProgress MenuTest::SavedProgress()
{
    // A separate object read from the files, so a change made just in memory does not pass as
    // saved.
    ProfileProgress saved;
    saved.Load();
    return saved;
}
