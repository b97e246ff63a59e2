/*
 * Advances the scene around a started level, draws the selectors and queue numbers over it, and
 * saves the game. For each selector, GetSelectorLook works out how far a job can be paid for,
 * whether a worker is ready and which sprite slot to use; DrawSelector then updates the target's
 * reachable flag and draws. The selector sprites come from m_helpers and are reused from target to
 * target, so what is changed for one drawing is put back afterwards.
 */
#include <algorithm>

#include "engine/app/application.h"
#include "engine/data/value_table.h"
#include "engine/fonts/font_manager.h"
#include "engine/text/format.h"
#include "world/controller/level_controller.h"
#include "world/controller/object_tooltip.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/objects/object_behaviour.h"
#include "world/tables/object_desc.h"
#include "world/tables/profile_progress_files.h"
#include "world/tables/selector_info.h"

namespace {

constexpr int kDefaultQueueFont = 2;
constexpr float kDefaultQueueFontSize = 32.0f;
constexpr float kQueueNumberDrop = 20.0f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// The ornament's half width over the selector's, before its pulse.
constexpr float kOrnamentReach = 1.2f;

bool IsSpecialWork(int work)
{
    return work >= 1 && work <= Level::kSpecialWorkerTypes;
}

bool CostsNothing(const ObjectDesc& desc)
{
    return std::all_of(std::begin(desc.cost), std::end(desc.cost), [](int c) { return c == 0; });
}

} // namespace

void LevelController::AnimateScene(float frameTime)
{
    if (!m_started)
        return;
    m_level.MoveObjects(frameTime);
    // The frame time is in ms and the scene clock in seconds: 16 ms adds 0.016.
    m_sceneClock += frameTime * 0.001f;
    m_helpers.Animate(frameTime, g_application ? g_application->GetLastTime() : 0);
    const LevelScreen& screen = m_level.Screen();
    const bool menuPause = screen.IsPausedByMenu() && !screen.IsStartTextVisible();
    const bool resumePrompt = m_level.state == Level::kStateResumed && screen.IsStartTextVisible();
    // Only the birds stop for the pause menu and for the prompt of a resumed level; the calls
    // above run regardless. At the start text of a fresh level the birds keep moving.
    if (!menuPause && !resumePrompt)
        MoveBirds(frameTime);
}

// In normal mode fill is the share of the scarcest resource: with costs of 10 and 4 and a stock of
// 5 and 3 the shares are 0.5 and 0.75, so fill is 0.5. Later checks can only lower it to 0.
LevelController::SelectorLook LevelController::GetSelectorLook(const LevelObject& target)
{
    SelectorLook look;
    if (!target.description)
        return look;
    const ObjectDesc& desc = *target.description;
    const bool normal = m_level.IsNormalMode();
    if (normal) {
        // The range is tested before the shift, since a negative work would make the shift
        // undefined. Work type 3 is looked up as bit value 8.
        const bool available = desc.work >= 0 && desc.work <= Level::kSpecialWorkerTypes &&
                               (m_level.workerTypes & (1 << desc.work)) != 0;
        look.fill = available ? 1.0f : 0.0f;
        // Without the right worker type the loop does not run and fill stays 0, whatever the
        // stock. A negative stock counts as 0.
        for (int r = 0; available && r < Level::kResources; ++r)
            if (desc.cost[r] > 0 && m_level.resources[r] < desc.cost[r])
                look.fill =
                    std::min(look.fill, static_cast<float>(std::max(m_level.resources[r], 0)) /
                                            static_cast<float>(desc.cost[r]));
    }
    if (desc.work == 0) {
        // A job that costs nothing can also be taken by a worker on the way back, so it is ready
        // without a free one.
        look.ready = FindFreeWorker(0) || (CostsNothing(desc) && FindReturningWorker(nullptr));
        look.slot = target.Is(ObjectClass::Building) ? 1 : 0;
    } else if (IsSpecialWork(desc.work)) {
        if (target.Has(kFlagSpecialReach))
            look.ready = !normal || FindFreeWorker(desc.work);
        else
            look.fill = 0.0f;
        // Slots 0 and 1 belong to ordinary work, so special type 1 uses slot 2, type 2 slot 3 and
        // so on.
        look.slot = desc.work + 1;
    }
    // Comes last so that it overrides a full stock: such a target stays empty while quest objects
    // are left.
    if (target.Has(kFlagAfterDestroy) && QuestObjectsLeft())
        look.fill = 0.0f;
    return look;
}

// The target's placement offset applies; a target without a size of its
// own (nothing drawn) takes the place of the waypoint in front of it.
Vec2 LevelController::SelectorPosition(const LevelObject& target) const
{
    if (target.selector)
        return {target.box.centre.x + target.selector->x, target.box.centre.y + target.selector->y};
    const LevelObject* waypoint = target.backPointer;
    const bool sizeless = target.box.halfSize.x <= 0.0f || target.box.halfSize.y <= 0.0f;
    if (sizeless && waypoint && waypoint->Is(ObjectClass::Waypoint))
        return waypoint->box.centre;
    return target.box.centre;
}

void LevelController::DrawSelector(LevelObject& target)
{
    if (m_level.mode == Level::kModeMiniGame && m_level.CurrentPhaseType() != 3)
        return;
    const SelectorLook look = GetSelectorLook(target);
    // A target whose job can be done is drawn highlighted, one that cannot
    // plainly (a hidden one keeps its flag: it decides whether it is drawn).
    if (!target.IsHidden()) {
        if (look.fill >= 1.0f)
            target.flags |= kFlagReachable;
        else
            target.flags &= ~kFlagReachable;
    }
    const Vec2 at = SelectorPosition(target);
    LevelObject* selector = m_helpers.Selector(look.slot);
    // Without a selector sprite the target's own size still gives the ornament its reach.
    const Vec2 half = selector ? selector->box.halfSize : target.box.halfSize;
    Vec2 size = half;
    if (selector && selector->Has(kFlagScaleToTarget) && half.x > 0.0f) {
        // selector->w is a full width and is halved here. The height follows the sprite's
        // proportions: a w of 80 with a sprite of half size 32 by 16 gives 40 by 20.
        const float width = target.selector && target.selector->w > 0.0f ? target.selector->w * 0.5f
                                                                         : target.box.halfSize.x;
        size = {width, width * half.y / half.x};
    }
    // A quest target has the ornament turning around its selector.
    if (LeadsToObjective(target))
        if (LevelObject* ornament = m_helpers.Ornament(at, size.x * kOrnamentReach))
            m_level.Behaviour().Draw(*ornament, false, 0.0f);
    if (!selector)
        return;
    OrientedBox& box = selector->box;
    // Colour, angle and half size are noted before the sprite is changed. Without restoring them,
    // the next target would take its proportions from this one's size.
    const uint32_t colour = box.colour;
    const float angle = box.angle;
    box.Set(at, size, angle);
    box.colour = SelectorColour(look.fill, look.ready);
    m_level.Behaviour().Draw(*selector, false, 0.0f);
    // Only the centre stays at this target; it is set anew before each drawing.
    box.Set(box.centre, half, angle);
    box.colour = colour;
}

void LevelController::DrawQueueNumber(LevelObject& waypoint)
{
    int number = 0;
    // Numbers start at 1, and 0 means not queued. The search does not stop at a match, so a
    // waypoint queued first and third shows 3.
    for (size_t i = 0; i < m_queue.Size(); ++i)
        if (m_queue.At(i) == &waypoint)
            number = static_cast<int>(i) + 1;
    if (number == 0)
        return;
    // A negative font means the settings have not been read yet; they are looked up at the first
    // number drawn and then kept.
    if (m_queueFont < 0) {
        m_queueFont = g_valueTable ? g_valueTable->GetInt("ft_game_queue", kDefaultQueueFont)
                                   : kDefaultQueueFont;
        m_queueFontSize = g_valueTable
                              ? g_valueTable->GetFloat("fs_game_queue", kDefaultQueueFontSize)
                              : kDefaultQueueFontSize;
    }
    const Vec2 at = waypoint.box.centre;
    // The badge goes first: the number overlaps its lower edge and stays
    // readable.
    if (LevelObject* badge = m_helpers.Queue()) {
        badge->box.centre = at;
        DrawShiftedFrame(*badge, number, m_level.Behaviour());
    }
    if (g_fontManager) {
        g_fontManager->SelectFont(m_queueFont);
        g_fontManager->BeginText();
        g_fontManager->DrawString(at.x, at.y - kQueueNumberDrop, m_queueFontSize,
                                  FormatWideString(m_queueText, u"%d", number), kWhite);
        g_fontManager->EndText();
    }
}

void LevelController::SaveGame()
{
    // Mini-games, decided levels and empty ones are not saved.
    if (!m_started || m_stateTime >= 0.0f || !m_level.IsNormalMode() || m_level.objects.Empty())
        return;
    m_saveText.clear();
    // The file is written only if WriteXml succeeds, so a failure does not replace an earlier save
    // with partial text.
    if (m_level.WriteXml(m_saveText))
        WriteGameFile(m_saveText);
}
