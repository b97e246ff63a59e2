#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_request.h"
#include "screens/ratings/score_reply.h"

// Score table requests, each on a thread of its own. Only the latest
// request's result is taken; an earlier one still running when a new one
// starts (or when it is forgotten) is told to give up and is dropped.
// Threads are joined once done, and all of them, told to give up, when the
// object goes.
class ScoreFetch
{
public:
    enum class Result
    {
        None,   // nothing new
        Table,  // a reply document came back
        Failed, // no reply, an HTTP error or bytes that are not XML
    };

    ScoreFetch() = default;
    ~ScoreFetch() { JoinAll(); }
    ScoreFetch(const ScoreFetch&) = delete;
    ScoreFetch& operator=(const ScoreFetch&) = delete;

    void Start(std::string server, std::string path, const HttpLimits& limits);
    // The latest request's result once it is done, a single time; its
    // table goes to `reply`. Joins the threads that have finished.
    Result Poll(ScoreReply& reply);
    // The running request's result will be dropped.
    void Forget();
    bool IsRunning() const;
    // Tells every request to give up and waits for its thread.
    void JoinAll();

private:
    // Written by the request's thread: the reply, then the state. The
    // cancel flag is written by the main thread.
    struct Slot
    {
        std::atomic<int> state{0};
        std::atomic<bool> cancel{false};
        ScoreReply reply;
    };
    struct Request
    {
        std::shared_ptr<Slot> slot;
        std::thread thread;
    };

    void JoinFinished();

    std::vector<Request> m_requests;
    std::shared_ptr<Slot> m_latest;
};
