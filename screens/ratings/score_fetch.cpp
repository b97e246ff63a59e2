/*
 * Runs each score table request on a thread of its own and hands the newest result to whoever
 * polls. Start shares a slot with the worker, which fills the reply and then publishes a final
 * state; Poll sees that state, moves the reply out and lets go of the slot. m_requests keeps every
 * thread until it is joined, while m_latest marks the one slot whose result is still wanted.
 */
#include "screens/ratings/score_fetch.h"

#include <utility>

namespace {

constexpr int kRunning = 0;
constexpr int kTable = 1;
constexpr int kFailed = 2;
constexpr int kFirstErrorStatus = 400;

void Fetch(const std::string& server, const std::string& path, const HttpLimits& limits,
           ScoreReply& reply, std::atomic<int>& state)
{
    std::unique_ptr<char[]> bytes;
    int status = 0;
    const size_t size = HttpRequest(false, server, path, bytes, limits, &status);
    // The size counts the terminating NUL.
    const bool parsed = size > 1 && status < kFirstErrorStatus &&
                        ParseScoreReply(std::string_view(bytes.get(), size - 1), reply);
    // The release store pairs with the acquire loads: a thread that sees a final state also sees
    // the whole reply.
    state.store(parsed ? kTable : kFailed, std::memory_order_release);
}

} // namespace

void ScoreFetch::Start(std::string server, std::string path, const HttpLimits& limits)
{
    Forget();
    JoinFinished();
    auto slot = std::make_shared<Slot>();
    m_latest = slot;
    HttpLimits cancellable = limits;
    // The pointer stays valid while the request runs, because the thread's lambda holds its own
    // reference to the slot.
    cancellable.cancel = &slot->cancel;
    std::thread thread([slot, server = std::move(server), path = std::move(path), cancellable] {
        Fetch(server, path, cancellable, slot->reply, slot->state);
    });
    m_requests.push_back({std::move(slot), std::move(thread)});
}

ScoreFetch::Result ScoreFetch::Poll(ScoreReply& reply)
{
    Result result = Result::None;
    if (m_latest) {
        const int state = m_latest->state.load(std::memory_order_acquire);
        if (state != kRunning) {
            result = state == kTable ? Result::Table : Result::Failed;
            // The caller's table is replaced after a failure too, not only after a success.
            reply = std::move(m_latest->reply);
            m_latest.reset();
        }
    }
    JoinFinished();
    return result;
}

void ScoreFetch::Forget()
{
    if (m_latest)
        m_latest->cancel.store(true);
    m_latest.reset();
}

bool ScoreFetch::IsRunning() const
{
    return m_latest && m_latest->state.load(std::memory_order_acquire) == kRunning;
}

void ScoreFetch::JoinFinished()
{
    std::erase_if(m_requests, [](Request& request) {
        // Joining only after the final state keeps this from waiting for the network.
        if (request.slot->state.load(std::memory_order_acquire) == kRunning)
            return false;
        request.thread.join();
        return true;
    });
}

void ScoreFetch::JoinAll()
{
    // All flags are set before the first join, so the requests wind down side by side.
    for (Request& request : m_requests)
        request.slot->cancel.store(true);
    for (Request& request : m_requests)
        request.thread.join();
    m_requests.clear();
    m_latest.reset();
}
