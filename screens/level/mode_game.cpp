/*
 * Carries the level screen from building its controls to leaving for the map or the comic. Load
 * builds the controls, Enter registers the screen with the level and has the driver start it, and
 * the start prompt stays until StartLevel. When the fade out is done, OnFadeDone unloads the level
 * and picks the next screen; Release saves a level still in play and tears the screen down. The
 * control lists own the controls, while the members are borrowed pointers, null before BuildGui.
 * The driver is never null, as LevelDriver::None() takes the place of a missing one.
 */
#include "screens/level/mode_game.h"

#include <memory>

#include "engine/app/application.h"
#include "engine/data/string_table.h"
#include "engine/gui/gui_dialog.h"
#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/gui_wave_changers.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_manager.h"
#include "engine/text/format.h"
#include "screens/level/dialogs/mini_game_hint.h"
#include "screens/level/dialogs/briefing_dlg.h"
#include "screens/level/dialogs/message_dlg.h"
#include "screens/level/hud_helpers.h"
#include "screens/level/level_driver.h"
#include "screens/menu/settings_dlg.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/tables/profile_progress_files.h"

ModeGame g_modeGame(g_level);

namespace {

constexpr int kLastLevelOfEpisode = 10;
constexpr uint32_t kDimmerColour = 0x7F000000u;
constexpr uint32_t kStartTextColour = 0xFFFFFFFFu;
constexpr uint32_t kHintColour = 0xFF282828u;
constexpr int kStartSounds = 4;
constexpr float kStartPulseFrequency = 1.0f;
constexpr float kStartPulseShare = 0.0625f;
constexpr float kFacePulseFrequency = 2.2f;
constexpr float kFacePulseAmplitude = 0.125f;

void ReleaseFlaggedTextures()
{
    if (g_textureManager)
        g_textureManager->UnloadFlagged();
}

} // namespace

// m_world is declared ahead of m_hud in the class, so the list is constructed by the time the HUD
// receives it; keep that order.
ModeGame::ModeGame(Level& level)
    : m_level(level), m_driver(&LevelDriver::None()), m_hud(m_controls, m_world, level)
{}

ModeGame::~ModeGame() = default;

void ModeGame::SetDriver(LevelDriver* driver)
{
    m_driver = driver ? driver : &LevelDriver::None();
    m_hud.SetDriver(m_driver);
}

bool ModeGame::IsWideScreen() const
{
    return g_renderer && g_renderer->GetAspectMode() != kAspect4x3;
}

bool ModeGame::Load()
{
    // The result is true either way, so it does not tell the caller whether the controls were
    // built.
    if (Mode::Load())
        BuildGui();
    return true;
}

void ModeGame::BuildGui()
{
    // The screen's own texts; entries of the shared table loaded earlier win.
    // The level names title the briefing, also when the map was not shown.
    if (g_stringTable) {
        g_stringTable->Load("game_strings");
        g_stringTable->Load("map_strings");
    }
    m_controls.LoadLayout("game_gui", false);
    m_hud.Build();
    m_pauseMenu = AddControl(std::make_unique<GUIDialog>(0, Rect{}, "menu_dlg"));
    m_settings = AddControl(std::make_unique<SettingsDlg>());
    m_briefing = AddControl(std::make_unique<BriefingDlg>());
    BuildEndDialogs();
    m_levelMessage = AddControl(std::make_unique<MessageDlg>());
    m_miniGameHint = AddControl(std::make_unique<MiniGameHint>());
    const float halfWidth = g_renderer ? g_renderer->GetHalfWidth() : 512.0f;
    const float height = std::min(g_renderer ? g_renderer->GetHeight() : 768.0f, 768.0f);
    m_dimmer = AddControl(std::make_unique<GUIPic>(0, -halfWidth, -height / 2.0f, 2.0f * halfWidth,
                                                   height, hud::SpriteNamed("black")));
    m_dimmer->SetColour(kDimmerColour);
    m_dimmer->SetVisible(false);
    Sprite* hintBack = hud::SpriteNamed("hintback");
    m_objectHint = AddControl(std::make_unique<GUIHint>(
        0, 0.0f, 0.0f, hud::Value("if_gm_obj_hint_w", hintBack ? hintBack->m_width : 0.0f),
        hud::Value("if_gm_obj_hint_h", hintBack ? hintBack->m_height : 0.0f),
        static_cast<int>(hud::Value("ft_game_hint", 0.0f)), hud::Value("fs_game_hint", 20.0f),
        kHintColour, hintBack));
    m_objectHint->SetVisible(false);
    m_overlay.LoadLayout("game_gui_ovr", false);
    // Shown by a level start as its mode needs.
    for (GUIControlList* list : {&m_controls, &m_overlay}) {
        for (int id : {hud::kTargetsFrame, hud::kTargets, hud::kLivesFrame, hud::kLives,
                       hud::kOverlay78, hud::kOverlay79}) {
            if (GUIControl* control = list->FindById(id))
                control->SetVisible(false);
        }
    }
    BuildMessageControls();
    const float startSize = hud::Value("fs_game_start", 32.0f);
    m_startText = AddControl(std::make_unique<GUIText>(
        0, -halfWidth, hud::Value("if_gm_countdown_y", -200.0f), 2.0f * halfWidth, startSize,
        static_cast<int>(hud::Value("ft_game_start", 2.0f)), startSize));
    m_startText->SetAlign(1);
    m_startText->SetColour(kStartTextColour);
    m_startText->SetVisible(false);
    m_hud.BuildBonusButtons();
}

void ModeGame::Enter()
{
    Mode::Enter();
    // Registered before the start, so that calls the level makes to its screen while starting can
    // arrive here.
    m_level.SetScreen(this);
    if (m_driver->StartLevel())
        return;
    // The start failed: the game file goes first, then the map takes over if one is set.
    DeleteGameFile();
    if (m_screens.map)
        g_application->SetMode(m_screens.map, false);
}

void ModeGame::Leave()
{
    if (!g_application->IsQuit()) {
        m_hud.ResetHudLists();
        m_hud.RestartClocks();
    }
    m_paused = false;
}

void ModeGame::OnFadeDone(int kind)
{
    if (kind != kFadeOut)
        return;
    m_paused = false;
    ReleaseFlaggedTextures();
    m_driver->UnloadLevel();
    // Repeated so that textures flagged during the unload are covered as well.
    ReleaseFlaggedTextures();
    // The level number has to pass 10 to end an episode: 11 in episode 2 leads to level 1 of
    // episode 3, while 10 stays. m_episodeFinished does the same from any level and is cleared by
    // the next start overlay.
    if (g_currentLevel > kLastLevelOfEpisode || m_episodeFinished) {
        ++g_currentEpisode;
        g_currentLevel = 1;
        if (m_screens.comics && m_screens.playComic) {
            // The comic takes the number of the episode just begun, with the map as the screen to
            // follow.
            m_screens.playComic(g_currentEpisode, m_screens.map);
            g_application->SetMode(m_screens.comics, true);
            return;
        }
    }
    if (m_screens.map)
        g_application->SetMode(m_screens.map, true);
}

void ModeGame::Release()
{
    // Nothing is saved once the level has ended: its saved level is gone.
    if (g_application && g_application->GetCurrentMode() == this && m_driver->GetStateTime() < 0.0f)
        m_driver->SaveLevel();
    // The level is unloaded while its screen is still registered, so it can reach the HUD until
    // then. The HUD lists must be emptied before m_world is cleared, as they hold pointers to its
    // controls.
    m_driver->UnloadLevel();
    m_hud.ResetHudLists();
    m_hud.RestartClocks();
    m_level.SetScreen(nullptr);
    m_world.Clear();
    m_overlay.Clear();
    Mode::Release();
    m_pauseMenu = nullptr;
    m_settings = nullptr;
    m_dimmer = nullptr;
    m_startText = nullptr;
    m_objectHint = nullptr;
    m_winDlg = nullptr;
    m_looseDlg = nullptr;
    m_trophyDlg = nullptr;
    m_briefing = nullptr;
    m_levelMessage = nullptr;
    m_messages = {};
}

void ModeGame::OpenPauseMenu()
{
    if (!m_pauseMenu)
        return;
    // A negative state time means the level has not ended, the same test that guards the save in
    // Release.
    if (m_driver->GetStateTime() < 0.0f)
        m_driver->SaveLevel();
    m_pauseMenu->Show(120);
    m_controls.MoveToTop(m_pauseMenu);
}

void ModeGame::HidePauseMenu()
{
    if (m_pauseMenu)
        m_pauseMenu->Hide();
}

void ModeGame::ShowStartPrompt()
{
    if (!m_startText)
        return;
    const float size = hud::Value("fs_game_start", 32.0f);
    m_startText->SetVisible(true);
    // Clearing first keeps repeated calls from stacking pulses. At the default size of 32 the
    // pulse amplitude is 32 * 0.0625 = 2.
    m_startText->ClearChangers();
    m_startText->AddChanger(
        std::make_unique<FontSizeInfChanger>(size, size * kStartPulseShare, kStartPulseFrequency));
    m_controls.MoveToTop(m_startText);
    for (int i = 0; i < hud::kFaces; ++i) {
        if (GUIPic* face = m_hud.GetFace(i); face->IsVisible()) {
            face->ClearChangers();
            face->AddChanger(
                std::make_unique<ScaleInfChanger>(kFacePulseAmplitude, kFacePulseFrequency));
        }
    }
}

void ModeGame::StartLevel()
{
    // The visible prompt is the gate: a second call finds it hidden and does nothing, so the sound
    // is not played again.
    if (!m_startText || !m_startText->IsVisible())
        return;
    m_startText->ClearChangers();
    m_startText->SetVisible(false);
    for (int i = 0; i < hud::kFaces; ++i) {
        GUIPic* face = m_hud.GetFace(i);
        face->ClearChangers();
        // The pulse may be cut off at any size, so the scale is put back before the faces are laid
        // out.
        face->SetScale(1.0f);
    }
    m_hud.LayoutWorkerFaces(m_driver->CountFreeWorkers());
    hud::PlayRandomSound("start_game_%d", kStartSounds);
    m_paused = false;
}

void ModeGame::ShowStartOverlay()
{
    if (!g_application || g_application->GetCurrentMode() != this)
        return;
    if (m_startText) {
        m_startText->SetText(hud::Text("click_to_start"));
        m_startText->SetVisible(true);
    }
    m_message.values[MessageRecord::kText] = -1;
    // Left set, this would make OnFadeDone end the episode after the next level too.
    m_episodeFinished = false;
    m_hudFaded = false;
    m_controls.SetAlphaAll(255);
    m_world.SetAlphaAll(255);
    // Comes after SetAlphaAll, which reaches the dimmer along with the rest of m_controls; the
    // colour brings back its alpha of 0x7F, about half.
    if (m_dimmer)
        m_dimmer->SetColour(kDimmerColour);
    m_hud.ShowStartOverlay(IsWideScreen());
    for (int id : {hud::kOverlay79, hud::kOverlay78}) {
        if (GUIControl* control = m_overlay.FindById(id))
            control->SetVisible(false);
    }
}

void ModeGame::ResetLevelHud()
{
    if (!g_application || g_application->GetCurrentMode() != this)
        return;
    for (GUIControl* control :
         {static_cast<GUIControl*>(m_pauseMenu), static_cast<GUIControl*>(m_settings),
          static_cast<GUIControl*>(m_dimmer), static_cast<GUIControl*>(m_startText),
          static_cast<GUIControl*>(m_objectHint), static_cast<GUIControl*>(m_miniGameHint)}) {
        if (control)
            control->SetVisible(false);
    }
    HideEndDialogs();
    for (GUIControl* dialog :
         {static_cast<GUIControl*>(m_briefing), static_cast<GUIControl*>(m_levelMessage)}) {
        if (dialog)
            dialog->SetVisible(false);
    }
    HideMessage();
    m_hud.ResetLevelHud();
    // Waiting trophies and objectives are dropped, so WriteLevelState has to run before this if
    // they are to be saved.
    m_trophies.clear();
    m_objectiveIds.clear();
}

// Appends to the text already in out: the bars first, then the trophies in queue order, then the
// objectives. Trophies 3 and 5 give two trophy elements, and empty lists add nothing.
void ModeGame::WriteLevelState(std::string& out) const
{
    m_hud.WriteBars(out);
    std::string line;
    for (int id : m_trophies)
        out += FormatString(line, "<trophy id=\"%d\"/>\n", id);
    for (int id : m_objectiveIds)
        out += FormatString(line, "<objective id=\"%d\"/>\n", id);
}

bool ModeGame::IsDimmerVisible() const
{
    return m_dimmer && m_dimmer->IsVisible();
}

bool ModeGame::IsStartTextVisible() const
{
    return m_startText && m_startText->IsVisible();
}
