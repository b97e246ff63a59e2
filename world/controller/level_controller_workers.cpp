/*
 * Redirects workers who are already walking home, starts their walks, and reacts when a worker
 * leaves or comes back. FindReturningWorker chooses a candidate; SendReturning gives it a route,
 * pays the costs and ends in StartWorkerWalk. Paths are lists of node indexes used up from the
 * back, so path.back() is the next node to reach. The busy flag set when a walk starts is what the
 * candidate search and the achievement counts read. Special workers have a type from 1 up and a
 * house whose picture changes as they go and return.
 */
#include <cmath>
#include <string>

#include "engine/math/random.h"
#include "engine/render/sprite_registry.h"
#include "world/behaviour/level_behaviour.h"
#include "world/controller/level_controller.h"
#include "world/income/economy.h"
#include "world/income/game_sounds.h"
#include "world/jobs/job_support.h"
#include "world/jobs/worker_motion.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/objects/object_animation.h"
#include "world/objects/path_node.h"
#include "world/objects/worker_job.h"
#include "world/routes/route_search.h"

namespace {

constexpr int kFar = 999999; // hops when no worker is at home
constexpr char kEmptySuffix[] = "_empty";
constexpr int kCrewAchievement = 6; // three kinds of workers out at once
constexpr int kCrewKinds = 3;
constexpr int kBusyAchievement = 10; // five workers out at once
constexpr int kBusyWorkers = 5;
constexpr int kIdleAchievement = 13; // four workers idle at once
constexpr int kIdleWorkers = 4;

bool IsBusy(const LevelObject* worker)
{
    return worker && worker->Has(kFlagBusy);
}

// Out and walking home with nothing more to do.
bool IsReturning(const LevelObject* worker)
{
    // A match has a non-empty path, so path.back() may be read on it without another check.
    return IsBusy(worker) && worker->job && !worker->Has(kFlagAtWork) &&
           worker->job->returnPath.empty() && !worker->job->path.empty();
}

float Distance(Vec2 a, Vec2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// Turns an index from a path into its waypoint; an index outside pathNodes gives null, which
// callers must test for.
const LevelObject* LevelController::NodeWaypoint(int node) const
{
    if (node < 0 || node >= static_cast<int>(m_level.pathNodes.size()))
        return nullptr;
    return m_level.pathNodes[static_cast<size_t>(node)]->waypoint;
}

// Found by comparing addresses with the special workers; 0 stands for an ordinary worker, who has
// no house to update.
int LevelController::WorkerTypeOf(const LevelObject& worker) const
{
    for (int type = 1; type <= Level::kSpecialWorkerTypes; ++type)
        if (m_level.GetSpecialWorker(type) == &worker)
            return type;
    return 0;
}

// The candidate whose next node is fewest hops from the waypoint wins when
// it is no farther than the home node is (a later one on equal hops). A
// candidate that cannot reach the waypoint at all is passed over.
LevelObject* LevelController::FindReturningWorker(const LevelObject* waypoint)
{
    // The limit a candidate must meet. With someone free at home 4 hops away, returning workers at
    // 5, 4 and 4 hops give the third: 5 is over the limit, and the last equal one replaces the one
    // before.
    int reference = kFar;
    const PathNode* home = m_level.specialNodes[0];
    if (waypoint && FindFreeWorker(0))
        reference = home ? CountHops(m_level, home->waypoint, waypoint) : 0;
    LevelObject* best = nullptr;
    int bestHops = 0;
    for (int i = 0; i < m_level.workerCount; ++i) {
        LevelObject* worker = m_level.GetWorker(i);
        if (!IsReturning(worker))
            continue;
        // Without a waypoint there is nothing to measure, so the first returning worker will do.
        if (!waypoint)
            return worker;
        const LevelObject* next = NodeWaypoint(worker->job->path.back());
        if (!next)
            continue;
        const int hops = CountHops(m_level, next, waypoint);
        // Zero hops is a real distance only when the next node is the waypoint itself; otherwise
        // it means no route, and accepting it would make an unreachable worker look nearest.
        if (hops == 0 && next != waypoint)
            continue;
        if (hops <= reference && (!best || hops <= bestHops)) {
            best = worker;
            bestHops = hops;
        }
    }
    return best;
}

// From its next node to the waypoint; the way home is found from the home
// node. A failed search leaves the worker's walk home as it was.
bool LevelController::SendReturning(LevelObject& worker, LevelObject& waypoint, LevelObject& target)
{
    WorkerJob& job = *worker.job;
    const LevelObject* next = NodeWaypoint(job.path.back());
    // The payment stands last so that costs are taken only once a route is known. The search
    // writes to m_route, which leaves job.path untouched on failure.
    if (!next || !FindRoute(m_level, next, &waypoint, m_route) || m_route.empty() ||
        !m_economy->PayCosts(target))
        return false;
    job.path.swap(m_route);
    job.returnPath.clear();
    // This route runs from home to the waypoint, with its home end at the back. Copying it in
    // reverse puts the waypoint end at the back, so the worker can use it up the same way on the
    // walk home.
    if (FindRouteFromSpecial(m_level, 0, &waypoint, m_route))
        job.returnPath.assign(m_route.rbegin(), m_route.rend());
    StartTargetWork(target);
    // The first node may be dropped to avoid a detour: with the worker 30 units from it and the
    // node after it 50 units further on, the worker heads straight for the later one. Requiring
    // two nodes keeps the path from becoming empty.
    if (job.path.size() > 1) {
        const Vec2 nextPoint = m_level.GetNodePosition(job.path.back());
        const Vec2 after = m_level.GetNodePosition(job.path[job.path.size() - 2]);
        if (Distance(worker.box.centre, nextPoint) < Distance(nextPoint, after))
            job.path.pop_back();
    }
    StartWorkerWalk(worker);
    return true;
}

void LevelController::StartTargetWork(LevelObject& target)
{
    // The assigned flag also switches the target's tooltip from its costs to the work in progress.
    target.flags &= ~(kFlagReachable | kFlagPulsing);
    target.flags |= kFlagAssigned;
    m_behaviour->StartFade(target, 0, target.fadeValue);
}

void LevelController::StartWorkerWalk(LevelObject& worker)
{
    WorkerJob& job = *worker.job;
    // Set before the free workers are counted for the faces below. The path must hold at least one
    // node by now, as its back becomes the destination.
    worker.flags |= kFlagBusy;
    m_behaviour->SetActive(worker, true);
    worker.SetWorkerAnim(0);
    m_level.Screen().LayoutWorkerFaces(CountFreeWorkers());
    m_clickTarget = nullptr;
    job.destination = m_level.GetNodePosition(job.path.back());
    FaceDirection(
        worker, {job.destination.x - worker.box.centre.x, job.destination.y - worker.box.centre.y});
}

void LevelController::OnWorkerSent(LevelObject& worker)
{
    if (m_level.IsNormalMode() && IsRunning()) {
        CheckWorkerAchievements();
        if (m_economy)
            m_economy->CheckBonusAchievements();
    }
    if (IsRunning())
        m_sounds->Play("worker_out");
    // A random starting frame keeps workers sent out together from moving in step.
    if (ObjectAnimation* animation = worker.animation.get())
        animation->currentFrame = RandomRange(animation->firstFrame, animation->EndFrame());
    ShowHouseEmpty(WorkerTypeOf(worker), true);
}

void LevelController::OnWorkerReturned(LevelObject& worker)
{
    m_sounds->Play("worker_return");
    const int type = WorkerTypeOf(worker);
    LevelObject* house = type != 0 ? GetHouse(type) : nullptr;
    // A house that was hidden while its worker was out is shown again.
    if (house && house->IsHidden() && m_behaviour)
        m_behaviour->SetActive(*house, true);
    ShowHouseEmpty(type, false);
}

// A special worker's house shows its "_empty" picture, without its
// particles, while the worker is out.
void LevelController::ShowHouseEmpty(int type, bool empty)
{
    LevelObject* house = type != 0 ? GetHouse(type) : nullptr;
    if (!house)
        return;
    const std::string& name = house->textureName;
    const size_t suffix = name.find(kEmptySuffix);
    // The emptied name is built as a new string because name refers to the house's own
    // textureName. The picture changes only when the registry has the new one.
    if (empty && suffix == std::string::npos) {
        const std::string emptied = name + kEmptySuffix;
        if (g_spriteRegistry && g_spriteRegistry->Get(emptied))
            house->ChangeTexture(emptied);
    } else if (!empty && suffix != std::string::npos) {
        // Cuts the suffix out wherever it stands and keeps what follows: "hut_empty_2" becomes
        // "hut_2". The -1 leaves out the terminating zero that sizeof counts.
        const std::string full =
            name.substr(0, suffix) + name.substr(suffix + sizeof kEmptySuffix - 1);
        if (g_spriteRegistry && g_spriteRegistry->Get(full))
            house->ChangeTexture(full);
    }
    if (m_behaviour)
        m_behaviour->SetParticles(*house, !empty);
}

void LevelController::CheckWorkerAchievements()
{
    int ordinary = 0;
    for (int i = 0; i < m_level.workerCount; ++i)
        ordinary += IsBusy(m_level.GetWorker(i)) ? 1 : 0;
    int special = 0;
    for (int type = 1; type <= Level::kSpecialWorkerTypes; ++type)
        special += IsBusy(m_level.GetSpecialWorker(type)) ? 1 : 0;
    // All ordinary workers together count as one kind here, while the next check counts heads. Two
    // ordinary and two special workers out make 1 + 2 = 3 kinds, enough for this one, but only 4
    // workers, too few for the other.
    if (!HasAchievement(kCrewAchievement) && (ordinary > 0 ? 1 : 0) + special >= kCrewKinds)
        AwardAchievement(kCrewAchievement);
    if (!HasAchievement(kBusyAchievement) && ordinary + special >= kBusyWorkers)
        AwardAchievement(kBusyAchievement);
}

void LevelController::CheckIdleAchievement()
{
    if (m_level.workerCount >= kIdleWorkers && !HasAchievement(kIdleAchievement) &&
        CountFreeWorkers() >= kIdleWorkers)
        AwardAchievement(kIdleAchievement);
}

void LevelController::RemoveExtraWorker()
{
    // The economy decides whether the worker can go; the faces are laid out again only when one
    // has left.
    if (m_economy && m_economy->RemoveExtraWorkerIfIdle())
        m_level.Screen().LayoutWorkerFaces(CountFreeWorkers());
}

bool LevelController::IsExtraWorkerLeaving() const
{
    return m_economy && m_economy->IsExtraWorkerEndPending();
}
