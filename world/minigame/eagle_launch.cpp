#include <array>

#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "world/level/level.h"
#include "world/minigame/mini_game_objects.h"
#include "world/minigame/mini_game_roles.h"
#include "world/objects/level_object.h"
#include "world/routes/route_search.h"

namespace {

using minigame::kHeroEntry;
using minigame::kLauncherEntry;
using minigame::kTargetEntry;
constexpr int kBranches = PathNode::kForwardSlots;
// A source that keeps answering the branch just taken gets the next one
// after this many draws.
constexpr int kBranchDraws = 64;

// A branch other than the one the last eagle took (1-3, kept in the
// template's fade time).
int DrawBranch(LevelObject& eagleTemplate)
{
    int branch = Random() % kBranches;
    for (int draws = 1; branch + 1 == eagleTemplate.fadeTime; ++draws)
        branch = draws < kBranchDraws ? Random() % kBranches : (branch + 1) % kBranches;
    eagleTemplate.fadeTime = branch + 1;
    return branch;
}

} // namespace

void MiniGameObjects::LaunchEagle(LevelObject& waypoint)
{
    // The launcher's picture L, its second picture, the eagle template and
    // the template of the eagle's attack form.
    LevelObject* picture = waypoint.linkedObject;
    LevelObject* second = picture ? picture->linkedObject : nullptr;
    LevelObject* eagleTemplate = second ? second->linkedObject : nullptr;
    const LevelObject* formTemplate = eagleTemplate ? eagleTemplate->linkedObject : nullptr;
    if (!formTemplate || !waypoint.pathNode || !m_level.specialNodes[kHeroEntry])
        return;

    waypoint.flags |= kFlagBusy;
    Hide(*picture);
    Hide(*second);
    std::unique_ptr<LevelObject> eagle = m_level.CloneObject(*eagleTemplate);
    Show(*eagle);
    eagle->objectClass = ObjectClass::Worker;
    eagle->subclass = minigame::kWalkerSubclass;
    std::unique_ptr<LevelObject> form = m_level.CloneObject(*formTemplate);
    Hide(*form);
    eagle->job = std::make_unique<WorkerJob>();
    WorkerJob& job = *eagle->job;

    const int branch = DrawBranch(*eagleTemplate);
    if (!FindEagleRoute(waypoint, branch, job.path))
        job.path = {waypoint.pathNode->index, m_level.specialNodes[kHeroEntry]->index};
    // Back to its start after the target.
    job.path.insert(job.path.begin(), job.path.back());
    job.returnPath.clear();
    job.destination = m_level.GetNodePosition(job.path.back());
    eagle->box.centre = job.destination;

    LevelObject& flyer = m_level.objects.Append(std::move(eagle));
    flyer.linkedObject = &m_level.objects.Append(std::move(form));
    if (g_audio)
        g_audio->PlaySound("eagle_start");
}

bool MiniGameObjects::FindEagleRoute(LevelObject& waypoint, int branch, std::vector<int>& path)
{
    const PathNode* target = m_level.specialNodes[kTargetEntry];
    if (!target || !target->waypoint)
        return false;
    // Only the branch drawn leads on from the launcher.
    PathNode& node = *waypoint.pathNode;
    std::array<PathNode*, kBranches> kept{};
    for (int slot = 0; slot < kBranches; ++slot) {
        kept[static_cast<size_t>(slot)] = node.neighbours[static_cast<size_t>(slot)];
        if (slot != branch)
            node.neighbours[static_cast<size_t>(slot)] = nullptr;
    }
    const bool found =
        FindRouteFromSpecial(m_level, static_cast<int>(kLauncherEntry), target->waypoint, path);
    for (int slot = 0; slot < kBranches; ++slot)
        node.neighbours[static_cast<size_t>(slot)] = kept[static_cast<size_t>(slot)];
    return found;
}
