/*
 * Shows the online scores for a level or for all levels. Enter lays out the screen, the end of the
 * fade-in marks a request as wanted, and Update starts it and polls until a table or a failure
 * arrives, which becomes text rows. Changing the level, period or scope goes through Rebuild,
 * which reloads the layout and asks again. m_requestState ties these together: while it is
 * running, only play and back are obeyed. m_hint and m_rows point into m_controls, so they must be
 * dropped whenever those controls are.
 */
#include "screens/ratings/mode_ratings.h"

#include <memory>

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/gui_tile_x_pic.h"
#include "engine/net/score_requests.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "engine/render/background_texture_load.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "engine/text/format.h"
#include "engine/text/utf.h"
#include "world/level/current_level.h"
#include "world/tables/profile_progress.h"

// Lives as long as the program, so its destructor joins outstanding requests at exit.
ModeRatings g_modeRatings;

namespace {

// With kLevels this gives the ring of 40 levels that StepLevel walks.
constexpr int kEpisodes = 4;
constexpr int kLevels = 10;
constexpr uint32_t kHintColour = 0xFF282828;
constexpr uint32_t kEvenRowColour = 0xFF204060;
constexpr uint32_t kOddRowColour = 0xFF323232;
constexpr uint32_t kErrorColour = 0xFF000000;
// Taken off twice the font size to get the distance between rows: 2 x 32 - 14 = 50 at the default
// size.
constexpr float kRowStepLess = 14.0f;
constexpr float kHintShownMs = 768.0f;
constexpr float kHintAdvanceMs = 256.0f;
constexpr float kHintGap = 10.0f;
constexpr float kHintDrop = 8.0f;
constexpr float kHintMarginX = 40.0f;
constexpr float kHintMarginY = 35.0f;
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;

const std::u16string& Text(std::string_view key)
{
    // Static, so that the returned reference stays valid when there is no string table.
    static const std::u16string none;
    return g_stringTable ? g_stringTable->GetByAsciiKey(key) : none;
}

float Value(std::string_view name, float fallback)
{
    return g_valueTable ? g_valueTable->GetFloat(name, fallback) : fallback;
}

int IntValue(std::string_view name, int fallback)
{
    return g_valueTable ? g_valueTable->GetInt(name, fallback) : fallback;
}

Sprite* SpriteNamed(std::string_view name)
{
    return g_spriteRegistry ? g_spriteRegistry->Get(name) : nullptr;
}

void Click()
{
    if (g_audio)
        g_audio->PlaySound("button_click");
}

// One level back or on, through the episodes in a ring.
void StepLevel(int delta)
{
    // Counts levels from 0 across all episodes. Back from 1.1 gives -1, and on from 1.10 gives 10,
    // which is 2.1.
    int index = (g_currentEpisode - 1) * kLevels + (g_currentLevel - 1) + delta;
    // The remainder of a negative number is negative in C++, so 40 is added and the remainder
    // taken again: -1 becomes 39, which is 4.10.
    index = (index % (kEpisodes * kLevels) + kEpisodes * kLevels) % (kEpisodes * kLevels);
    g_currentEpisode = index / kLevels + 1;
    g_currentLevel = index % kLevels + 1;
}

int OwnBestScore()
{
    const ProfileProgress* progress = CurrentProgress();
    // Episode and level count from 1 and the array from 0; a pair outside the array yields 0
    // instead of a bad read.
    if (!progress || g_currentEpisode < 1 || g_currentEpisode > ProfileProgress::kEpisodes ||
        g_currentLevel < 1 || g_currentLevel > ProfileProgress::kLevelsUsed)
        return 0;
    return progress->levels[g_currentEpisode - 1][g_currentLevel - 1].bestScore;
}

std::u16string Number(int value)
{
    std::u16string text;
    FormatWideString(text, u"%d", value);
    return text;
}

} // namespace

ModeRatings::~ModeRatings()
{
    m_fetch.JoinAll();
}

bool ModeRatings::Load()
{
    // When the base class returns false, the chosen period and the request state are left alone.
    if (!Mode::Load())
        return true;
    m_requestState = kRequestIdle;
    m_period = 0;
    return true;
}

void ModeRatings::Prepare()
{
    StartBackgroundTextureLoad("black_wall");
}

// Returns to the single-level view on each visit, but keeps the period, which only Load resets;
// MarkTabs then shows the kept one.
void ModeRatings::Enter()
{
    Mode::Enter();
    m_rows.clear();
    m_hint = nullptr;
    m_controls.LoadLayout("ratings_gui", true);
    MakeHint();
    m_allLevels = false;
    if (GUIControl* on = m_controls.FindById(kRatingsAllLevelsOn))
        on->SetEnabled(true);
    if (GUIControl* off = m_controls.FindById(kRatingsAllLevelsOff))
        off->SetEnabled(false);
    MarkTabs();
}

void ModeRatings::Leave()
{
    m_fetch.Forget();
    // The forgotten reply will not come, so a state left at running would block the commands on
    // the next visit.
    if (m_requestState == kRequestRunning)
        m_requestState = kRequestIdle;
    // The pointers are dropped along with the controls they point to.
    m_hint = nullptr;
    m_rows.clear();
    m_controls.Clear();
    if (g_textureManager)
        g_textureManager->UnloadFlagged();
}

void ModeRatings::Release()
{
    // Requests are joined before the screen's resources are released.
    m_fetch.JoinAll();
    m_hint = nullptr;
    m_rows.clear();
    Mode::Release();
}

void ModeRatings::OnFadeDone(int kind)
{
    if (kind == kFadeIn) {
        // Only marks the request; the next Update starts it, once the fade-in is over.
        m_requestState = kRequestWanted;
        return;
    }
    if (kind == kFadeOut && m_nextMode)
        g_application->SetMode(m_nextMode, true);
}

int ModeRatings::OnInput(int type, int parameter, Vec2 cursor)
{
    // The controls come first: a positive id is a command and is returned as the result. Escape
    // works as back only when no control answered.
    if (const int id = m_controls.Dispatch(type, parameter, cursor); id > 0) {
        OnCommand(id);
        return id;
    }
    if (type == kEventKeyDown && parameter == kKeyEscape)
        OnCommand(kRatingsBack);
    return 0;
}

void ModeRatings::OnCommand(int commandId)
{
    // Play and back are handled before the running check, so a slow service cannot hold the player
    // here.
    switch (commandId) {
    case kRatingsPlay:
        Click();
        GoTo(m_screens.level);
        return;
    case kRatingsBack:
        Click();
        GoTo(m_screens.map);
        return;
    default: break;
    }
    if (m_requestState == kRequestRunning)
        return;
    switch (commandId) {
    case kRatingsPreviousLevel:
    case kRatingsNextLevel:
        StepLevel(commandId == kRatingsNextLevel ? 1 : -1);
        Rebuild();
        break;
    case kRatingsDaily:
    case kRatingsWeekly:
    case kRatingsAllTime:
        Click();
        // The three ids are consecutive, so 10, 11 and 12 give periods 0, 1 and 2. Choosing the
        // shown period again sends no new request.
        if (commandId - kRatingsDaily != m_period) {
            m_period = commandId - kRatingsDaily;
            Rebuild();
        }
        break;
    case kRatingsAllLevelsOn:
    case kRatingsAllLevelsOff:
        Click();
        m_allLevels = commandId == kRatingsAllLevelsOn;
        Rebuild();
        break;
    default: break;
    }
}

void ModeRatings::Update()
{
    Mode::Update();
    if (m_requestState == kRequestWanted)
        StartScoreRequest();
    // Not an else: a request started just above can be polled in the same update, or may already
    // be idle again if there is no service.
    if (m_requestState == kRequestRunning) {
        ScoreReply reply;
        switch (m_fetch.Poll(reply)) {
        case ScoreFetch::Result::Table:
            m_requestState = kRequestIdle;
            BuildRatingsTable(reply);
            break;
        case ScoreFetch::Result::Failed:
            m_requestState = kRequestIdle;
            ShowRatingsError();
            break;
        // No reply yet; the state stays running and the next update polls again.
        case ScoreFetch::Result::None: break;
        }
    }
    ShowControlHelp();
}

void ModeRatings::MakeHint()
{
    m_hint = AddControl(std::make_unique<GUIHint>(
        0, 0.0f, 0.0f, 1.0f, 1.0f, IntValue("ft_game_hint", 0), Value("fs_game_hint", 20.0f),
        kHintColour, SpriteNamed("hintback")));
}

void ModeRatings::MarkTabs()
{
    for (int tab = kRatingsDaily; tab <= kRatingsAllTime; ++tab)
        if (GUIControl* control = m_controls.FindById(tab))
            control->SetEnabled(tab - kRatingsDaily != m_period);
}

// Removes the rows from m_controls through the pointers in m_rows, so the list is emptied last.
void ModeRatings::DropRows()
{
    for (GUIControl* row : m_rows)
        m_controls.Remove(row);
    m_rows.clear();
}

void ModeRatings::Rebuild()
{
    DropRows();
    // The old hint goes with the old layout; MakeHint must run after the load to add a new one.
    m_hint = nullptr;
    m_controls.LoadLayout("ratings_gui", true);
    MakeHint();
    if (GUIControl* title = m_controls.FindById(kRatingsTitle)) {
        std::u16string text;
        if (m_allLevels)
            text = Text("total_score");
        else
            FormatWideString(text, u"%s %d.%d", Text("level"), g_currentEpisode, g_currentLevel);
        title->SetText(text);
    }
    MarkTabs();
    if (GUIControl* on = m_controls.FindById(kRatingsAllLevelsOn))
        on->SetEnabled(!m_allLevels);
    if (GUIControl* off = m_controls.FindById(kRatingsAllLevelsOff))
        off->SetEnabled(m_allLevels);
    // The arrows choose a single level, which has no meaning for the total of all levels.
    for (int arrow : {kRatingsPreviousLevel, kRatingsNextLevel})
        if (GUIControl* control = m_controls.FindById(arrow))
            control->SetVisible(!m_allLevels);
    StartScoreRequest();
}

void ModeRatings::StartScoreRequest()
{
    // Set before the host is known; the path without a host puts it back to idle.
    m_requestState = kRequestRunning;
    const std::u16string& host = Text("stat_server");
    if (host.empty()) {
        // Without a service the table says so at once instead of waiting.
        m_requestState = kRequestIdle;
        ShowRatingsError();
        return;
    }
    const std::string path = ScoreTablePath(static_cast<ScorePeriod>(m_period), m_allLevels,
                                            g_currentEpisode, g_currentLevel);
    m_fetch.Start(WideToUtf8(host), path, m_limits);
}

GUIControl* ModeRatings::AddRowText(float x, float y, float w, float h, int font, float size,
                                    int align, uint32_t colour, const std::u16string& text)
{
    auto control = std::make_unique<GUIText>(0, x, y, w, h, font, size);
    control->SetAlign(align);
    control->SetColour(colour);
    control->SetText(text);
    // m_controls takes over the control; the pointer kept in m_rows is for removing it later.
    GUIControl* added = AddControl(std::move(control));
    m_rows.push_back(added);
    return added;
}

void ModeRatings::BuildRatingsTable(const ScoreReply& reply)
{
    // A reply without a root draws nothing, not even the player's own row.
    if (!reply.hasRoot)
        return;
    const int font = IntValue("ft_ratings_text", 0);
    const float size = Value("fs_ratings_text", 32.0f);
    // The height of the dividing line above the own score, -276 by default; no row starts at or
    // below it.
    const float lowest = Value("if_rt_score_y", -320.0f) + 44.0f;
    float y = Value("if_rt_text_y", 185.0f);
    // With the defaults rows start at 185 and go down by 50, so the tenth is at -265 and the
    // eleventh, at -315, is left out. Further scores in the reply are ignored.
    for (size_t i = 0; i < reply.rows.size() && y > lowest; ++i) {
        const uint32_t colour = i % 2 == 0 ? kEvenRowColour : kOddRowColour;
        AddRowText(-300.0f, y, 300.0f, 2.0f * size, font, size, kAlignLeft, colour,
                   reply.rows[i].name);
        AddRowText(0.0f, y, 300.0f, 2.0f * size, font, size, kAlignRight, colour,
                   Number(reply.rows[i].score));
        y -= 2.0f * size - kRowStepLess;
    }
    AddOwnScoreRow();
}

void ModeRatings::ShowRatingsError()
{
    const float size = Value("fs_ratings_error", 42.0f);
    AddRowText(-500.0f, Value("if_rt_error_y", -18.0f), 1000.0f, 2.0f * size,
               IntValue("ft_ratings_error", 0), size, kAlignCentre, kErrorColour,
               Text("ratings_unavailable"));
    // The player's own score comes from the local progress, so it can be shown without the
    // service.
    AddOwnScoreRow();
}

void ModeRatings::AddOwnScoreRow()
{
    const int font = IntValue("ft_ratings_text", 0);
    const float size = Value("fs_ratings_text", 32.0f);
    const float y = Value("if_rt_score_y", -320.0f);
    auto line =
        std::make_unique<GUITileXPic>(0, -330.0f, y + 44.0f, 660.0f, 2.0f, 4, SpriteNamed("black"));
    m_rows.push_back(AddControl(std::move(line)));
    AddRowText(-300.0f, y - 18.0f, 300.0f, 2.0f * size, font, size, kAlignLeft, kEvenRowColour,
               Text("your_score"));
    AddRowText(0.0f, y - 18.0f, 300.0f, 2.0f * size, font, size, kAlignRight, kEvenRowColour,
               Number(OwnBestScore()));
}

// Runs in every update, so the hint follows the mouse while a control with a help text is hovered.
void ModeRatings::ShowControlHelp()
{
    const GUIControl* hovered = m_controls.GetHovered();
    if (!hovered || !m_hint)
        return;
    std::string key;
    // The id is padded to three digits: control 3 looks up "rat_control003".
    FormatString(key, "rat_control%03d", hovered->GetId());
    const std::u16string& help = Text(key);
    if (help.empty())
        return;
    std::string raise;
    // An optional height offset for this control's hint; 0 if the table has none.
    FormatString(raise, "if_rt_control%03d_y", hovered->GetId());
    const Vec2 mouse = g_application->GetMousePosition();
    // The rows are added after the hint, so it has to be raised to be seen over them.
    m_controls.MoveToTop(m_hint);
    m_hint->ShowAt(mouse.x + kHintGap, mouse.y + Value(raise, 0.0f) - kHintDrop, kHintMarginX,
                   kHintMarginY, help, kHintShownMs, -1);
    m_hint->SetVisible(true);
    m_hint->Update(kHintAdvanceMs);
}
