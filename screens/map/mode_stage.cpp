/*
 * Runs the map screen on the same Level object that play uses. Enter lends that level the map's
 * camera and behaviour, loads the map and dresses its pins, trophies and wonders from the player's
 * progress. GiveBackLevel undoes the loan, after a fade-out or on release, and must run before
 * another screen plays the level. The hovered, selected and revealed pointers refer to objects of
 * the loaded map and are cleared whenever it is reset. Scrolling is clamped to extents measured
 * while dressing.
 */
#include "screens/map/mode_stage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/data/xml_document.h"
#include "engine/files/player_profiles.h"
#include "engine/files/settings.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_layout_loader.h"
#include "engine/gui/gui_ok_dialog.h"
#include "engine/gui/gui_tile_pic.h"
#include "engine/platform/cursor.h"
#include "engine/render/background_texture_load.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "engine/text/format.h"
#include "screens/map/map_info_text.h"
#include "screens/map/map_rules.h"
#include "world/behaviour/level_behaviour.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/tables/profile_progress.h"

ModeStage g_modeStage(g_level);

namespace {

constexpr uint32_t kHintColour = 0xFF282828u;
// Select sets these flags together and Deselect clears them together.
constexpr uint32_t kSelectedFlags = kFlagReachable | kFlagPulsing;
constexpr uint8_t kLockedAlpha = 127;
constexpr int kLastLevel = 10;
constexpr int kEpisodes = ProfileProgress::kEpisodes;
// Pins may belong to an episode past the last one in the record, because FindTarget points there
// once everything is done.
constexpr int kPinEpisodes = 5;

// Indexed by the medal number, so the order must follow MedalOf: 0 none, 1 bronze, 2 silver, 3
// gold.
const char* const kMedalTextures[] = {"level_unfinished", "level_bronze", "level_silver",
                                      "level_gold"};

void SaveProgress()
{
    if (const ProfileProgress* progress = CurrentProgress())
        progress->Save();
}

void Open(LevelObject& object, bool open)
{
    object.flags = open ? object.flags | kMapPinOpen : object.flags & ~kMapPinOpen;
}

} // namespace

ModeStage::ModeStage(Level& level)
    : m_level(level), m_behaviour(std::make_unique<LevelBehaviour>(level))
{}

ModeStage::~ModeStage() = default;

bool ModeStage::Load()
{
    if (!Mode::Load())
        return true;
    // The screen's own texts; entries of the shared table loaded earlier win.
    if (g_stringTable)
        g_stringTable->Load("map_strings");
    XmlDocument doc;
    if (doc.Load("episode_scroll")) {
        ForEachLayoutElement(doc, [&] {
            GUIButton* button = AddControl(std::make_unique<GUIButton>(doc, nullptr));
            m_scrollButtons.push_back(button);
        });
    }
    m_controls.LoadLayout("episode_map", false);
    const int font = g_valueTable ? g_valueTable->GetInt("ft_game_hint", 0) : 0;
    const float size = g_valueTable ? g_valueTable->GetFloat("fs_game_hint", 20.0f) : 20.0f;
    Sprite* back = g_spriteRegistry ? g_spriteRegistry->Get("hintback") : nullptr;
    m_infoBox = AddControl(
        std::make_unique<GUIHint>(0, 0.0f, 0.0f, 1.0f, 1.0f, font, size, kHintColour, back));
    if (back && g_valueTable) {
        GUITilePic& frame = m_infoBox->GetBackground();
        // Each size missing from the value table keeps the tile's current one.
        frame.SetTileSize(g_valueTable->GetFloat("if_gm_obj_hint_w", frame.GetTileWidth()),
                          g_valueTable->GetFloat("if_gm_obj_hint_h", frame.GetTileHeight()));
    }
    return true;
}

void ModeStage::Prepare()
{
    StartBackgroundTextureLoad("episode_map_00");
}

void ModeStage::Release()
{
    // Covers a release without a finished fade-out. If the level was already given back, the call
    // returns at once.
    GiveBackLevel();
    m_overlay.Clear();
    Mode::Release();
    // These are plain pointers to controls made in Load, so they are dropped together with
    // m_infoBox when the screen's contents go.
    m_scrollButtons.clear();
    m_infoBox = nullptr;
    m_hovered = m_selected = m_revealed = nullptr;
}

void ModeStage::Enter()
{
    Mode::Enter();
    m_time = 0.0f;
    m_pressed = m_dragging = false;
    m_pressPosition = m_lastPosition = {};
    m_scroll = {};
    m_scrollDirection = 0;
    m_hovered = m_selected = m_revealed = nullptr;
    // DressObjects only ever widens these extents, so they must start from 0 on each entry.
    m_left = m_right = 0.0f;

    m_level.Reset();
    // The play controller and behaviour are saved only if the map's are not already in place.
    // Otherwise a second Enter would save the camera as the play controller, and GiveBackLevel
    // would hand the level back with it.
    if (&m_level.Controller() != &m_camera) {
        m_playController = &m_level.Controller();
        m_playBehaviour = &m_level.Behaviour();
    }
    m_level.SetController(&m_camera);
    m_level.SetBehaviour(m_behaviour.get());
    m_camera.ResetSceneClock();
    // Real episodes and levels count from 1, so 0 marks the map; both are set before the level
    // loads.
    g_currentEpisode = 0;
    g_currentLevel = 0;
    m_level.Load();
    if (g_audio)
        g_audio->PlayMusic("main_menu");

    // Needs the loaded objects, and must come before the scroll below, which depends on the
    // extents measured here.
    DressObjects();
    if (m_infoBox)
        m_infoBox->SetVisible(false);
    if (GUIControl* score = m_controls.FindById(stage_command::kScore)) {
        std::u16string text;
        const char16_t* label = g_stringTable ? g_stringTable->GetTextByAsciiKey("score") : u"";
        score->SetText(FormatWideString(text, u"%s: %d", label, MapProgress().totalScore));
    }
    // With every episode done the view goes to the right end of the map: the huge negative step is
    // cut by ClampScroll to half width minus right edge.
    if (FindTarget(MapProgress()).episode > kEpisodes)
        ScrollBy(-std::numeric_limits<float>::max());
    // Cleared only after DressWonder has used it, so a reveal plays on one entry and not again on
    // the next.
    m_revealEpisode = 0;
}

void ModeStage::Leave()
{
    const int32_t flags =
        g_playerProfiles ? g_playerProfiles->GetSettings().flags : Settings{}.flags;
    // The system cursor is used when the own-cursor flag is off; without profiles the default
    // settings decide.
    UseSystemCursor((flags & kSettingsOwnCursor) == 0);
}

void ModeStage::OnFadeDone(int kind)
{
    if (kind == kFadeOut) {
        // The level goes back before the mode changes, so that the next screen finds the play
        // controller and behaviour in place.
        GiveBackLevel();
        if (g_textureManager)
            g_textureManager->UnloadFlagged();
        if (m_nextMode)
            g_application->SetMode(m_nextMode, m_nextMode == m_screens.level);
        return;
    }
    ProfileProgress* progress = CurrentProgress();
    // The closing message needs a medal on the last level of the last episode. Its flag is saved
    // before the box opens, so it appears once per progress record.
    if (kind == kFadeIn && progress && MedalOf(*progress, kEpisodes, kLastLevel) > 0 &&
        (progress->flags & kProgressCompleteShown) == 0) {
        progress->flags |= kProgressCompleteShown;
        SaveProgress();
        ShowOkBox(m_controls, "complete_message");
    }
}

void ModeStage::GiveBackLevel()
{
    // The camera being the controller is the sign that the map holds the level. This makes
    // repeated calls harmless and keeps the saved pointers from being put back twice.
    if (&m_level.Controller() != &m_camera)
        return;
    m_level.Reset();
    m_level.SetController(m_playController);
    m_level.SetBehaviour(m_playBehaviour);
    // These pointed at objects of the map that was just reset.
    m_hovered = m_selected = m_revealed = nullptr;
}

void ModeStage::ShowOkBox(GUIControlList& list, const char* key)
{
    const std::u16string text =
        g_stringTable ? g_stringTable->GetByAsciiKey(key) : std::u16string();
    GUIOkDialog* box = list.Add(GUIOkDialog::Create(text));
    box->Show(120);
}

void ModeStage::DressObjects()
{
    // The extents come first: centring on the target clamps to them.
    for (size_t i = 0; i < m_level.objects.Size(); ++i) {
        const LevelObject& object = m_level.objects[i];
        // Objects with the scroll flag do not count towards the map's width.
        if (object.Has(kFlagScroll))
            continue;
        for (const Vec2& corner : object.box.CornerPoints()) {
            m_left = std::min(m_left, corner.x);
            m_right = std::max(m_right, corner.x);
        }
    }
    const MapTarget target = FindTarget(MapProgress());
    for (size_t i = 0; i < m_level.objects.Size(); ++i) {
        LevelObject& object = m_level.objects[i];
        if (!object.Is(ObjectClass::Respawning))
            continue;
        switch (object.subclass) {
        case kMapLevelPin: DressLevelPin(object, target.episode, target.level); break;
        case kMapComicPin: DressComicPin(object); break;
        case kMapTrophy: DressTrophy(object); break;
        case kMapWonder: DressWonder(object); break;
        default: break;
        }
    }
}

void ModeStage::DressLevelPin(LevelObject& pin, int targetEpisode, int targetLevel)
{
    const int episode = pin.links[0];
    const int level = pin.links[1];
    // Pins with numbers outside the map are left as loaded, neither opened nor dimmed.
    if (episode < 1 || episode > kPinEpisodes || level < 1 || level > kLastLevel)
        return;
    const ProfileProgress& progress = MapProgress();
    const int medal = MedalOf(progress, episode, level);
    const bool target = episode == targetEpisode && level == targetLevel;
    // A level with a medal can be replayed and the target can be played, so both open. A target
    // that already has a medal keeps its medal texture and is still selected and centred.
    if (medal > 0 || target) {
        pin.ChangeTexture(medal > 0 ? kMedalTextures[medal] : "level_current");
        Open(pin, true);
        if (target) {
            Select(pin);
            Centre(pin);
        }
        return;
    }
    const bool earned = PreviousHasMedal(progress, episode, level);
    // m_allOpen makes an unearned pin selectable, but it is still dimmed below because its level
    // has not been earned.
    Open(pin, earned || m_allOpen);
    if (!earned)
        pin.box.SetAlpha(kLockedAlpha);
    pin.ChangeTexture(kMedalTextures[0]);
}

void ModeStage::DressComicPin(LevelObject& pin)
{
    const int comic = pin.links[1];
    // Comics 0 and 1 are free. A later one needs a medal on level 10 of the episode before it:
    // comic 3 asks for episode 2.
    const bool earned = comic < 2 || MedalOf(MapProgress(), comic - 1, kLastLevel) > 0;
    Open(pin, earned || m_allOpen);
    if (!earned)
        pin.box.SetAlpha(kLockedAlpha);
}

void ModeStage::DressTrophy(LevelObject& trophy)
{
    if (trophy.links[0] < 1) {
        // DressObjects has already chosen its case, so the changed subclass does not send this
        // object through DressLevelPin in the same pass.
        trophy.subclass = kMapLevelPin;
        return;
    }
    const int achievement = trophy.links[0] - 1;
    // Trophy 7 tests bit 6. Numbers above 32 skip the bit test and count as not earned.
    if (achievement < 32 && (MapProgress().achievements >> achievement) & 1u)
        return;
    trophy.animation.reset();
    trophy.flags &= ~kFlagAnimated;
    trophy.ChangeTexture("map_trophy");
    trophy.box.SetAlpha(kLockedAlpha);
    // Tells MapObjectText that the trophy is not earned. The first link must stay, as it names the
    // achievement.
    trophy.links[1] = -1;
}

void ModeStage::DressWonder(LevelObject& wonder)
{
    const int episode = wonder.links[0];
    const bool revealing = episode != 0 && episode == m_revealEpisode;
    // A wonder being revealed is first drawn one stage back: with 4 golds it shows stage 3. With a
    // single gold the result is 0 and it starts hidden.
    const int gold = CountGoldMedals(MapProgress(), episode) - (revealing ? 1 : 0);
    if (gold >= 1) {
        ShowWonderStage(wonder, gold);
    } else {
        m_behaviour->SetActive(wonder, false);
        wonder.flags |= kFlagHidden;
        // A hidden wonder still gets the stage 1 texture, so its name ends in two stage digits
        // like the visible ones.
        wonder.ChangeTexture(WonderStageTexture(wonder.textureName, 1));
    }
    if (!revealing)
        return;
    std::string effect;
    m_level.PlayEffect(FormatString(effect, "wonder_%02d", episode), wonder.box.centre);
    m_revealed = &wonder;
    // The explanation appears once per progress record, and the flag is saved at once so that
    // leaving the game does not repeat it. Without a record there is nowhere to note it, so no box
    // is shown.
    if (ProfileProgress* progress = CurrentProgress();
        progress && !(progress->flags & kProgressWonderExplained)) {
        progress->flags |= kProgressWonderExplained;
        SaveProgress();
        ShowOkBox(m_overlay, "wonder_explain");
    }
}

void ModeStage::ShowWonderStage(LevelObject& wonder, int stage)
{
    // Reverses both steps that hide a wonder without gold; changing the texture alone would leave
    // it inactive and hidden.
    m_behaviour->SetActive(wonder, true);
    wonder.flags &= ~kFlagHidden;
    wonder.ChangeTexture(WonderStageTexture(wonder.textureName, stage));
}

void ModeStage::Select(LevelObject& pin)
{
    // An earlier selection is not undone here. Deselect has to run first, or the old pin would
    // keep its flags and effect with no pointer left to it.
    pin.flags |= kSelectedFlags;
    m_behaviour->AttachEffect(pin, "level_select");
    m_selected = &pin;
}

void ModeStage::Deselect()
{
    if (!m_selected)
        return;
    m_selected->flags &= ~kSelectedFlags;
    // Alpha is set again from the open flag: 255 for an open pin, 127 for a closed one.
    m_selected->box.SetAlpha(IsPinOpen(*m_selected) ? 255 : kLockedAlpha);
    m_behaviour->DetachEffect(*m_selected, true);
    m_selected = nullptr;
}

void ModeStage::Centre(const LevelObject& pin)
{
    m_scroll.x = -pin.box.centre.x;
    // A step of 0 only applies the clamp. With edges at -1000 and 1000 and a half width of 512, a
    // pin at x 300 gives -300, while one at 900 stops at -488 and sits off centre.
    ScrollBy(0.0f);
}

void ModeStage::ScrollBy(float dx)
{
    // Without a renderer a half width of 512 keeps the clamp working.
    const float halfWidth = g_renderer ? g_renderer->GetHalfWidth() : 512.0f;
    m_scroll.x = ClampScroll(m_scroll.x + dx, m_left, m_right, halfWidth);
    m_scroll.y = 0.0f;
}

void ModeStage::Click()
{
    if (g_audio)
        g_audio->PlaySound("button_click");
}
