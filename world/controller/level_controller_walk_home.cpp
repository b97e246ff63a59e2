#include "world/behaviour/level_behaviour.h"
#include "world/controller/level_controller.h"
#include "world/income/game_sounds.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/objects/path_node.h"
#include "world/objects/worker_job.h"
#include "world/routes/route_search.h"

namespace {

constexpr size_t kExitEntry = 12;          // the special node the workers leave by
constexpr int kDepartureGap = 200;         // ms between two ordinary workers leaving
constexpr float kWalkHomeLimit = 20000.0f; // ms of walking before the rest count as gone

bool IsWalking(const LevelObject& worker)
{
    return worker.job && !worker.job->path.empty();
}

} // namespace

// Normal levels with an exit send every worker that has a way there; the
// walk ends when no one is left on the way.
bool LevelController::SendWorkersHome()
{
    if (!m_level.IsNormalMode()) {
        m_walkHome = kAllHome;
    } else if (m_walkHome == kNoWalk) {
        StartWalkToExit();
    } else if (m_walkHome == kWalking) {
        bool walking = false;
        for (size_t i = 0; i < m_level.workers.Size(); ++i)
            walking = walking || IsWalking(m_level.workers[i]);
        if (!walking)
            m_walkHome = kAllHome;
    }
    return m_walkHome == kAllHome;
}

void LevelController::StartWalkToExit()
{
    const PathNode* exit = m_level.specialNodes[kExitEntry];
    if (!exit || !exit->waypoint) {
        m_walkHome = kAllHome;
        return;
    }
    m_walkHomeTime = 0.0f;
    for (int type = 1; type <= Level::kSpecialWorkerTypes; ++type)
        if (LevelObject* worker = m_level.GetSpecialWorker(type);
            worker && FindRouteFromSpecial(m_level, type, exit->waypoint, m_route))
            SendToExit(*worker, 0);
    if (FindRouteFromSpecial(m_level, 0, exit->waypoint, m_route)) {
        for (int j = 0; j < m_level.workerCount; ++j)
            if (LevelObject* worker = m_level.GetWorker(j))
                SendToExit(*worker, -kDepartureGap * j);
        m_sounds->Play("worker_out");
    }
    m_level.Screen().LayoutWorkerFaces(0);
    m_walkHome = kWalking;
}

// The worker starts at its home node, the route's last element, and waits
// there unseen until its start time has run up to 0.
void LevelController::SendToExit(LevelObject& worker, int startTime)
{
    if (!worker.job || m_route.empty())
        return;
    WorkerJob& job = *worker.job;
    job.path = m_route;
    job.destination = m_level.GetNodePosition(job.path.back());
    worker.box.centre = job.destination;
    worker.startTime = startTime;
    worker.flags |= kFlagBusy;
    if (m_behaviour)
        m_behaviour->SetActive(worker, true);
    worker.SetWorkerAnim(0);
    OnWorkerSent(worker);
}

// A worker that cannot get to the exit (no way on, no speed) does not hold
// the result back for ever: once the walk has taken too long, everyone still
// on the way is gone at once.
void LevelController::FollowWalkToExit(float frameTime)
{
    if (m_walkHome != kWalking)
        return;
    m_walkHomeTime += frameTime;
    if (m_walkHomeTime < kWalkHomeLimit)
        return;
    for (size_t i = 0; i < m_level.workers.Size(); ++i) {
        LevelObject& worker = m_level.workers[i];
        if (!IsWalking(worker))
            continue;
        worker.job->path.clear();
        worker.job->direction = -1;
        worker.flags &= ~kFlagBusy;
        if (m_behaviour)
            m_behaviour->SetActive(worker, false);
    }
}
