// Level files and saved levels: read, written and read back (the text
// must come out the same), then prepared, updated and drawn without a
// renderer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/message_box.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/quiet_log.h"
#include "world/level/level.h"

namespace {

// Stands in for the real message box, so that a message cannot halt the run waiting for an answer.
bool NoMessageBox(std::u16string_view, MessageBoxKind)
{
    return false;
}

// Returns a value only so that a static can hold it, which makes the set-up run once, before the
// first level is read.
bool Quiet()
{
    SetMessageBoxHook(NoMessageBox);
    QuietReaderLog();
    return true;
}

// Checks the links and indices that the rest of the level code relies on. It runs after reading
// and again after Prepare, which must keep the same rules.
void CheckModel(const Level& level)
{
    // The count and the worker layer are positions between objects, so both may equal the size; in
    // an empty level both must be 0.
    FuzzAssert(level.objectCount >= 0 &&
                   static_cast<size_t>(level.objectCount) <= level.objects.Size(),
               "object count within the objects");
    FuzzAssert(level.workerLayer >= 0 &&
                   static_cast<size_t>(level.workerLayer) <= level.objects.Size(),
               "worker layer within the objects");
    for (size_t i = 0; i < level.pathNodes.size(); ++i) {
        const PathNode& node = *level.pathNodes[i];
        // Worker paths name nodes by number, so a node's index has to match its place in
        // pathNodes.
        FuzzAssert(node.index == static_cast<int>(i), "node index is its position");
        FuzzAssert(node.waypoint && node.waypoint->pathNode == &node,
                   "node and waypoint refer to each other");
    }
    for (size_t i = 0; i < level.workers.Size(); ++i) {
        const WorkerJob* job = level.workers[i].job.get();
        FuzzAssert(job != nullptr, "every worker has a job");
        for (const int node : job->path)
            FuzzAssert(node >= 0 && static_cast<size_t>(node) < level.pathNodes.size(),
                       "path over known nodes");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = Quiet();
    (void)quiet;
    // One level serves all runs, so each read starts from whatever the previous input left. This
    // is why a refused read has to leave the lists empty.
    static Level level;
    if (!level.ReadXml(data, size)) {
        FuzzAssert(level.objects.Empty() && level.workers.Empty() && level.pathNodes.empty(),
                   "a refused level is left empty");
        return 0;
    }
    CheckModel(level);
    std::string first;
    level.WriteXml(first);
    // Reads into the same level, replacing the model that was just checked and written.
    FuzzAssert(level.ReadXml(first.data(), first.size()), "the written level reads back");
    std::string second;
    level.WriteXml(second);
    // The second text is compared with the first, not with the input, whose spacing or order the
    // writer need not reproduce.
    FuzzAssert(first == second, "the written level reads back unchanged");

    // Moving, updating and drawing need a prepared level; when Prepare refuses, the run ends
    // without them.
    if (level.Prepare()) {
        CheckModel(level);
        level.MoveObjects(16.0f);
        level.Update(16.0f);
        level.Draw(16.0f);
        level.DrawFog();
        level.CheckPhaseGoal();
    }
    return 0;
}
