/*
 * Sends scores in the background, one thread per post. Post checks the address, clears away
 * finished threads and starts a new one in Send; JoinAll cancels and waits. A mutex guards the
 * thread list, while the counters and the cancel flag are atomics shared with the running threads.
 */
#include "world/level_end/score_post.h"

#include <chrono>
#include <memory>

#include "engine/net/http_request.h"
#include "engine/net/score_requests.h"
#include "engine/net/server_address.h"

namespace {
bool SendRequest(const std::string& server, const std::string& path,
                 const std::atomic<bool>& cancel)
{
    HttpLimits limits;
    limits.connectTimeout = std::chrono::milliseconds(5000);
    limits.totalTimeout = std::chrono::milliseconds(15000);
    limits.maxReplyBytes = 64 * 1024;
    limits.cancel = &cancel;
    std::unique_ptr<char[]> reply;
    return HttpRequest(false, server, path, reply, limits) != 0;
}
} // namespace

ScorePoster::ScorePoster() : ScorePoster(SendRequest) {}

ScorePoster::ScorePoster(Sender sender) : m_sender(std::move(sender)) {}

ScorePoster::~ScorePoster()
{
    // Running threads use this object's members, and destroying a joinable std::thread would
    // terminate the program.
    JoinAll();
}

std::string ScorePoster::RequestPath(const ScorePost& post)
{
    return ScorePostPath(post.score, post.episode, post.level, post.nameUtf8, post.total);
}

bool ScorePoster::Post(const ScorePost& post)
{
    if (!ParseServerAddress(post.server))
        return false;
    std::string path = RequestPath(post);
    const std::lock_guard lock(m_threadsLock);
    std::erase_if(m_threads, [](Running& running) {
        if (!running.done->load())
            return false;
        // Send sets the flag as its last step, so this join hardly waits.
        running.thread.join();
        return true;
    });
    // Cleared so that posting works again after a JoinAll.
    m_cancel = false;
    ++m_started;
    // Shared by the thread and its list entry, so it stays valid when the vector moves or drops
    // the entry.
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_threads.push_back(
        {std::thread(&ScorePoster::Send, this, post.server, std::move(path), done), done});
    return true;
}

void ScorePoster::JoinAll()
{
    std::vector<Running> threads;
    {
        const std::lock_guard lock(m_threadsLock);
        // The threads are taken out under the lock but joined outside it, so the lock is not held
        // during the wait.
        threads.swap(m_threads);
        m_cancel = true;
    }
    for (Running& running : threads)
        running.thread.join();
}

void ScorePoster::Send(std::string server, std::string path,
                       std::shared_ptr<std::atomic<bool>> done)
{
    if (m_sender(server, path, m_cancel))
        ++m_answered;
    ++m_finished;
    done->store(true);
}
