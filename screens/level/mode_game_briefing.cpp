/*
 * Fills the briefing dialog with the resources to collect and the objective groups, and runs the
 * briefing and the level message in turn. Rows are gathered first and placed in a second pass,
 * because the labels start to the right of the widest picture. Closing the briefing leads to the
 * level message, and closing that leads to the driver's OnLevelMessageClosed; where a dialog or
 * its text is absent, control passes straight on to the next step.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_text.h"
#include "engine/text/format.h"
#include "screens/level/dialogs/briefing_dlg.h"
#include "screens/level/dialogs/message_dlg.h"
#include "screens/level/hud_helpers.h"
#include "screens/level/level_driver.h"
#include "screens/level/mode_game.h"
#include "screens/level/objective_name.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/objects/level_object.h"
#include "world/tables/briefing_info.h"

namespace {

constexpr int kFadeInMs = 120;
constexpr float kMostPictureHeight = 120.0f;
constexpr float kLeastColumn = 100.0f;
constexpr float kLeastRow = 90.0f;
constexpr float kRowGap = 8.0f;
constexpr float kTextGap = 32.0f;

struct BriefingRow
{
    const LevelObject* picture = nullptr;
    std::u16string text;
};

// The object's size in the briefing, with its briefing_info offsets when
// given, at most 120 high.
Vec2 PictureSize(const LevelObject& object, const BriefingInfo* info)
{
    // The box holds half sizes: 80 by 120 becomes 160 by 240, which the limit below halves to 80
    // by 120. The width has no limit of its own.
    float w = 2.0f * object.box.halfSize.x;
    float h = 2.0f * object.box.halfSize.y;
    if (info) {
        w += info->x;
        h += info->y;
    }
    if (h > kMostPictureHeight) {
        // The width goes first, because the factor needs the height before it is cut.
        w *= kMostPictureHeight / h;
        h = kMostPictureHeight;
    }
    return {w, h};
}

} // namespace

void ModeGame::BuildBriefingText()
{
    GUIControl* area = m_briefing ? m_briefing->GetListArea() : nullptr;
    if (!area)
        return;
    std::vector<BriefingRow> rows;
    std::string key;
    std::u16string text;
    if (m_level.IsNormalMode()) {
        // Resources are listed in normal mode alone, and one with a goal of zero or less gets no
        // row.
        for (int i = 0; i < Level::kResources; ++i) {
            if (m_level.questRes[i] <= 0)
                continue;
            const std::u16string& resource = hud::Text(FormatString(key, "res%d", i));
            FormatWideString(text, u"%s %s: %d", hud::Text("collect"), resource,
                             m_level.questRes[i]);
            // The picture of resource i is looked up under the number 2 * i, so resource 3 uses 6.
            // A null result still makes a row, which then shows its text alone.
            rows.push_back({m_level.FindObjectByClass(ObjectClass::Respawning, 2 * i), text});
        }
    }
    for (const ObjectiveGroup& group : m_objectiveGroups) {
        const std::u16string* name = ObjectiveName(*group.representative);
        // A group without a name keeps its row and picture, with empty text.
        text = name ? *name : std::u16string();
        if (group.count > 1) {
            // A separate buffer, so that formatting the count does not overwrite the name already
            // in text. Three equal objectives end in (x3), a single one has no suffix.
            std::u16string count;
            text += FormatWideString(count, u" (x%d)", group.count);
        }
        rows.push_back({group.representative, text});
    }

    // One column width serves all rows so that their labels line up. It is measured with the
    // briefing_info offsets included and is never below 100.
    float column = kLeastColumn;
    for (const BriefingRow& row : rows) {
        if (row.picture)
            column = std::max(
                column, PictureSize(*row.picture, FindBriefingInfo(row.picture->textureName)).x);
    }
    const float fontSize = hud::Value("fs_briefing_text", 20.0f);
    const int font = static_cast<int>(hud::Value("ft_briefing_text", 1.0f));
    const Rect& list = area->GetRect();
    const float listWidth = std::fabs(list.x2 - list.x1);
    // Distance down from list.y2. It grows by the row's own height before the row is placed, so
    // the first row already starts at least 90 below list.y2.
    float y = 0.0f;
    for (const BriefingRow& row : rows) {
        float h = 0.0f;
        // A row without a picture takes the least row height, so that rows
        // never lie on each other.
        if (!row.picture)
            y += kLeastRow;
        if (const LevelObject* object = row.picture) {
            const BriefingInfo* info = FindBriefingInfo(object->textureName);
            const std::string& substitute = GetBriefingSubstitute(object->textureName);
            Vec2 size = PictureSize(*object, info);
            // A picture 60 high still moves y by 90, one 120 high by 120.
            y += std::max(size.y, kLeastRow);
            Vec2 offset;
            if (info) {
                y += info->h;
                // The offsets enlarge the measured size but not the drawn one, where they move the
                // picture instead. An object of 50 by 60 with offsets 10 and 20 counts as 60 by 80
                // above and is drawn at 50 by 60, shifted by 10 and 20.
                size = PictureSize(*object, nullptr);
                offset = {info->x, info->y};
            }
            h = size.y;
            // Centred in the column: a width of 80 in a column of 120 leaves 20 on the left before
            // the offset.
            auto picture = std::make_unique<GUIPic>(
                0, list.x1 + (column - size.x) / 2.0f + offset.x, list.y2 - y - kRowGap + offset.y,
                size.x, -size.y,
                substitute.empty() ? object->box.sprite : hud::SpriteNamed(substitute));
            // The box's UV rectangle belongs to the object's own sprite, so a substitute sprite
            // must not take it.
            if (substitute.empty() && object->animation)
                picture->SetUVRect(object->box.uv);
            m_briefing->AddRow(std::move(picture));
        }
        // The label is lowered by half the picture's height and half the font size to sit level
        // with the picture's middle. Without a picture h is 0 and the font size alone counts.
        auto label = std::make_unique<GUIText>(0, list.x1 + column + kTextGap,
                                               list.y2 - h / 2.0f - y - kRowGap - fontSize / 2.0f,
                                               listWidth, fontSize, font, fontSize);
        label->SetAlign(0);
        label->SetText(row.text);
        m_briefing->AddRow(std::move(label));
    }
}

void ModeGame::SetBriefingTitle(const std::u16string& title)
{
    if (GUIControl* control = m_briefing ? m_briefing->GetTitle() : nullptr)
        control->SetText(title);
}

void ModeGame::OpenBriefing()
{
    // Skipping the briefing still has to go through the level message, since the driver gets its
    // OnLevelMessageClosed call from there.
    if (!m_level.IsNormalMode() || !m_briefing) {
        ShowLevelMessage();
        return;
    }
    m_briefing->Show(kFadeInMs);
    m_controls.MoveToTop(m_briefing);
}

void ModeGame::ShowLevelMessage()
{
    std::string key;
    FormatString(key, "level_message_%02d_%02d", g_currentEpisode, g_currentLevel);
    const std::u16string& text = hud::Text(key);
    // With nothing to show, the driver is told at once, just as if the player had closed the
    // message.
    if (text.empty() || !m_levelMessage) {
        m_driver->OnLevelMessageClosed();
        return;
    }
    m_controls.MoveToTop(m_levelMessage);
    m_levelMessage->SetMessageText(text, m_level.mode == Level::kModeMiniGame);
    // The key buffer is used again for the picture name, which works because the text has already
    // been looked up. Episode 2, level 5 gives msg_02_05.
    m_levelMessage->SetPicture(
        FormatString(key, "msg_%02d_%02d", g_currentEpisode, g_currentLevel));
    m_levelMessage->Show(kFadeInMs);
}

// Returns true when the command was one of these, which makes OnCommand stop looking for another
// handler.
bool ModeGame::OnMessageCommand(int commandId)
{
    using namespace game_command;
    switch (commandId) {
    case kMessageContinue: OnMessageContinue(); return true;
    case kBriefing:
        Click();
        OpenBriefing();
        return true;
    case kMenuBriefing:
        Click();
        HidePauseMenu();
        OpenBriefing();
        return true;
    case kBriefingClose:
        Click();
        if (m_briefing)
            m_briefing->Hide();
        ShowLevelMessage();
        return true;
    case kLevelMessageClose:
        Click();
        if (m_levelMessage)
            m_levelMessage->Hide();
        m_driver->OnLevelMessageClosed();
        return true;
    default: return false;
    }
}

// Gives the close command of the visible dialog, or 0 when it is absent or hidden. OnEscape sends
// it through OnCommand, so Escape takes the same path as the close command itself.
int ModeGame::MessageDialogEscape(bool briefing) const
{
    if (briefing)
        return m_briefing && m_briefing->IsVisible() ? game_command::kBriefingClose : 0;
    return m_levelMessage && m_levelMessage->IsVisible() ? game_command::kLevelMessageClose : 0;
}
