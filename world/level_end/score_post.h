#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Everything one score post sends, copied on the main thread.
struct ScorePost
{
    std::string server; // "host" or "host:port"
    std::string nameUtf8;
    int score = 0;
    int episode = 0;
    int level = 0;
    int total = 0;
};

// Sends score posts, each on its own thread: a post runs to its end however
// the game goes on, and the threads of finished posts are joined as new ones
// start. The reply is dropped and a failure is quiet; the outcome is counted
// for whoever asks.
class ScorePoster
{
public:
    // Sends one request: (server, path, cancel flag) -> whether a reply came.
    using Sender =
        std::function<bool(const std::string&, const std::string&, const std::atomic<bool>&)>;

    // The game's HTTP request, with bounded time-outs.
    ScorePoster();
    explicit ScorePoster(Sender sender);
    ~ScorePoster();
    ScorePoster(const ScorePoster&) = delete;
    ScorePoster& operator=(const ScorePoster&) = delete;

    // False, starting nothing, for a server text that names no server.
    bool Post(const ScorePost& post);
    // Tells running posts to give up and waits for every thread.
    void JoinAll();

    int Started() const { return m_started.load(); }
    int Finished() const { return m_finished.load(); }
    int Answered() const { return m_answered.load(); }

    // "/setscore?..." with the signature of the post.
    static std::string RequestPath(const ScorePost& post);

private:
    struct Running
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void Send(std::string server, std::string path, std::shared_ptr<std::atomic<bool>> done);

    Sender m_sender;
    std::mutex m_threadsLock;
    std::vector<Running> m_threads;
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_started{0};
    std::atomic<int> m_finished{0};
    std::atomic<int> m_answered{0};
};
