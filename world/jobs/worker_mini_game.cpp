/*
 * Handles the mini-game phase in which hero walks are counted: reaching a target moves the hero's
 * special node there and lowers the phase counter.
 */
#include "world/jobs/worker_jobs.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"

namespace {

constexpr int kHeroWalks = 3;
constexpr size_t kHeroEntry = 1; // the hero's node among the special nodes

} // namespace

bool WorkerJobs::InHeroWalkPhase() const
{
    return m_level.mode == Level::kModeMiniGame && m_level.CurrentPhaseType() == kHeroWalks;
}

void WorkerJobs::ReachWalkTarget(const Chain& chain)
{
    if (chain.waypoint.pathNode)
        m_level.specialNodes[kHeroEntry] = chain.waypoint.pathNode;
    // The worker stays linked to the waypoint it reached and is no longer busy, so it ends the
    // walk there.
    chain.worker.linkedObject = &chain.waypoint;
    chain.worker.flags &= ~kFlagBusy;
    m_level.Screen().DecrementPhaseCounter();
}
