/*
 * Gathers the level's quest objects into groups of one kind and writes them to the briefing and to
 * the objectives panel. CollectObjectives scans the level afresh, while RebuildObjectives replays
 * a list of object ids; both empty the lists, pass each object to AddToObjectives and then build
 * the two texts. Groups keep pointers to level objects, so they hold good only as long as those
 * objects exist. The panel and its backing are resized around their centres to fit the new text.
 */
#include <array>
#include <cmath>
#include <string>

#include "engine/fonts/font_manager.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_text.h"
#include "engine/render/sprite.h"
#include "engine/text/format.h"
#include "screens/level/dialogs/briefing_dlg.h"
#include "screens/level/hud_helpers.h"
#include "screens/level/mode_game.h"
#include "screens/level/objective_name.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/objects/level_object.h"

namespace {

constexpr int kObjectivesText = 33;
constexpr int kObjectivesBack = 32;
constexpr char16_t kSeparator[] = u"   ";

bool HasTexture(const LevelObject& object)
{
    return object.box.sprite && object.box.sprite->m_texture;
}

char16_t IconCode(std::u16string_view macro)
{
    // Without a font manager a space takes the icon's place, so each part still starts with one
    // character before its name.
    return static_cast<char16_t>(g_fontManager ? g_fontManager->FindIconCode(macro) : u' ');
}

void AppendPart(std::u16string& text, const std::u16string& part)
{
    // The separator goes in only between parts, so the text neither starts nor ends with one.
    if (!text.empty())
        text += kSeparator;
    text += part;
}

} // namespace

void ModeGame::CollectObjectives()
{
    m_objectiveIds.clear();
    m_objectiveGroups.clear();
    if (m_briefing)
        m_briefing->ClearRows();
    for (size_t i = 0; i < m_level.objects.Size(); ++i) {
        LevelObject& object = m_level.objects[i];
        // A fresh scan takes only objects that still carry the quest flag, so nothing can be done
        // yet and countDone is false.
        if (object.Has(kFlagQuest) && HasTexture(object))
            AddToObjectives(object, false);
    }
    BuildBriefingText();
    BuildObjectivesText();
}

void ModeGame::RebuildObjectives(const std::vector<int>& objectIds)
{
    // The ids may be the screen's own list.
    const std::vector<int> ids = objectIds;
    m_objectiveIds.clear();
    m_objectiveGroups.clear();
    if (m_briefing)
        m_briefing->ClearRows();
    for (int id : ids) {
        // Ids that no longer lead to a textured object are dropped. They also leave
        // m_objectiveIds, so a later refresh will not bring them back.
        if (LevelObject* object = m_level.FindObject(id); object && HasTexture(*object))
            AddToObjectives(*object, true);
    }
    BuildBriefingText();
    BuildObjectivesText();
}

void ModeGame::RefreshObjectives()
{
    // The argument is the very list that RebuildObjectives clears; its copy of the ids is what
    // keeps the loop from running over an empty list.
    RebuildObjectives(m_objectiveIds);
}

void ModeGame::AddToObjectives(LevelObject& object, bool countDone)
{
    // A listed object counts as done once it has lost its quest flag. That can be told only in a
    // rebuild, where the id was listed earlier.
    const bool done = countDone && !object.Has(kFlagQuest);
    m_objectiveIds.push_back(object.id);
    // Objects share a group when both class and subclass match. Three alike, one of them without
    // its quest flag, give count 3 and done 1, shown as "(1 / 3)".
    for (ObjectiveGroup& group : m_objectiveGroups) {
        const LevelObject& first = *group.representative;
        if (first.objectClass != object.objectClass || first.subclass != object.subclass)
            continue;
        ++group.count;
        group.done += done ? 1 : 0;
        // A member still to do stands for a group whose representative is done.
        if (!first.Has(kFlagQuest) && object.Has(kFlagQuest))
            group.representative = &object;
        return;
    }
    m_objectiveGroups.push_back({&object, 1, done ? 1 : 0});
}

void ModeGame::BuildObjectivesText()
{
    GUIControl* panel = m_controls.FindById(kObjectivesText);
    if (!panel)
        return;
    const char16_t incomplete = IconCode(u"%INCM%");
    const char16_t complete = IconCode(u"%COMP%");
    std::u16string text;
    std::u16string part;
    std::string key;
    if (m_level.IsNormalMode()) {
        const std::array<int, 3> collected = m_level.Controller().GetQuestResourceCounters();
        for (int i = 0; i < Level::kResources; ++i) {
            const int goal = m_level.questRes[i];
            // A goal of zero or less means the level does not ask for this resource.
            if (goal <= 0)
                continue;
            const std::u16string& name = hud::Text(FormatString(key, "res_col%d", i));
            // The icon turns complete when the count reaches the goal. The count is printed as it
            // comes, so 12 against a goal of 10 reads "12 / 10".
            FormatWideString(part, u"%c%s : %d / %d", collected[i] < goal ? incomplete : complete,
                             name, collected[i], goal);
            AppendPart(text, part);
        }
        for (const ObjectiveGroup& group : m_objectiveGroups) {
            const std::u16string* name = ObjectiveName(*group.representative);
            if (!name)
                continue;
            // AddToObjectives prefers a member still to do as representative, so the complete icon
            // appears only when the whole group is done.
            FormatWideString(part, u"%c%s",
                             group.representative->Has(kFlagQuest) ? incomplete : complete, *name);
            if (group.count > 1) {
                std::u16string counts;
                part += FormatWideString(counts, u" (%d / %d)", group.done, group.count);
            }
            AppendPart(text, part);
        }
    } else if (m_level.mode == Level::kModeMiniGame) {
        // A phase is open while its count is above zero. With no current phase the text stays
        // empty, which also clears the panel.
        if (const MiniGamePhase* phase = m_level.CurrentPhase()) {
            FormatWideString(part, u"%c%s", phase->count > 0 ? incomplete : complete,
                             hud::Text(phase->message));
            AppendPart(text, part);
        }
    }
    // The text must be set before the width is read, or the panel would be sized for the old text.
    panel->SetText(text);
    const auto* panelText = dynamic_cast<const GUIText*>(panel);
    const float textWidth = panelText ? panelText->GetTextWidth() : 0.0f;
    const Vec2 centre = panel->GetCentre();
    const Rect rect = panel->GetRect();
    // The absolute value gives the same half height whichever edge is stored first.
    const float halfHeight = std::fabs(rect.y1 - rect.y2) / 2.0f;
    // A 200 wide text makes the panel 264 wide, 132 to each side of its centre. A panel that is
    // not a GUIText measures 0 and ends up 64 wide.
    panel->SetRect({centre.x - (textWidth + 64.0f) / 2.0f, centre.y + halfHeight,
                    centre.x + (textWidth + 64.0f) / 2.0f, centre.y - halfHeight});
    if (GUIControl* back = m_controls.FindById(kObjectivesBack)) {
        const float add = hud::Value("if_gm_obj_add", 32.0f);
        const Vec2 backCentre = back->GetCentre();
        const Rect backRect = back->GetRect();
        const float backHalf = std::fabs(backRect.y1 - backRect.y2) / 2.0f;
        back->SetRect({backCentre.x - (textWidth + add) / 2.0f, backCentre.y - backHalf,
                       backCentre.x + (textWidth + add) / 2.0f, backCentre.y + backHalf});
    }
}
