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
    m_cancel = false;
    ++m_started;
    m_threads.emplace_back(&ScorePoster::Send, this, post.server, std::move(path));
    return true;
}

void ScorePoster::JoinAll()
{
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(m_threadsLock);
        threads.swap(m_threads);
        m_cancel = true;
    }
    for (std::thread& thread : threads)
        thread.join();
}

void ScorePoster::Send(std::string server, std::string path)
{
    if (m_sender(server, path, m_cancel))
        ++m_answered;
    ++m_finished;
}
