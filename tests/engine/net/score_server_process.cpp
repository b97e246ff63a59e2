/*
 * Starts the score server with its standard output on a pipe, learns its port from the first line
 * it prints, and then talks to it over HTTP. The constructor leaves the port at 0 when any step
 * fails, and the destructor relies on the process id and the port to decide how the child has to
 * be ended. Fetch is the base for WaitForHeld, which polls the server until its count matches.
 */
#include "tests/engine/net/score_server_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/net/http_request.h"

// POSIX leaves the declaration of this variable to the program; the child is given the parent's
// whole environment through it.
extern char** environ;

namespace {
constexpr char kLifetimeSeconds[] = "120";
constexpr int kStartWaitMs = 15000;
constexpr char kBanner[] = "listening on 127.0.0.1:";
} // namespace

ScoreServerProcess::ScoreServerProcess(const std::vector<std::string>& options)
{
    std::vector<std::string> args = {KALVERIN_PYTHON3, KALVERIN_SCORE_SERVER, "0", "--lifetime",
                                     kLifetimeSeconds};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must be complete before this loop and
    // stay unchanged until the spawn.
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they were added: the write end has to become
    // standard output before its original descriptor is closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    // posix_spawn returns an error number and may leave the id unspecified on failure, hence the
    // explicit -1.
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, a child that died early would not show up as end of
    // file in ReadPort.
    close(pipeEnds[1]);
    if (m_pid > 0)
        ReadPort(pipeEnds[0]);
    close(pipeEnds[0]);
}

// The first line of the server's output names its port.
void ScoreServerProcess::ReadPort(int output)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartWaitMs);
    std::string line;
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{output, POLLIN, 0};
        // The short timeout lets the loop look at the deadline again even when the server prints
        // nothing.
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t got = read(output, buffer, sizeof(buffer));
        if (got <= 0)
            break;
        line.append(buffer, static_cast<size_t>(got));
    }
    if (line.rfind(kBanner, 0) == 0)
        m_port = std::atoi(line.c_str() + sizeof(kBanner) - 1);
}

std::string ScoreServerProcess::GetAddress() const
{
    return "127.0.0.1:" + std::to_string(m_port);
}

std::string ScoreServerProcess::Fetch(const std::string& path) const
{
    std::unique_ptr<char[]> reply;
    HttpLimits limits;
    HttpRequest(false, GetAddress(), path, reply, limits);
    return reply ? std::string(reply.get()) : std::string();
}

bool ScoreServerProcess::WaitForHeld(int count) const
{
    const std::string wanted = std::to_string(count) + "\n";
    // 100 attempts with 50 ms between them make about five seconds, plus the time of the requests.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Fetch("/held") == wanted)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

ScoreServerProcess::~ScoreServerProcess()
{
    // Without a child the id is -1, and kill would take that as every process it may signal.
    if (m_pid <= 0)
        return;
    if (m_port != 0) {
        std::unique_ptr<char[]> reply;
        HttpRequest(false, GetAddress(), "/quit", reply);
    }
    Reap();
}

// Waits a few seconds for the server to end, then ends it.
void ScoreServerProcess::Reap()
{
    for (int attempt = 0; attempt < 250; ++attempt) {
        // With WNOHANG the call returns 0 while the child still runs; 250 rounds of 20 ms give it
        // about five seconds.
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(m_pid, SIGKILL);
    // A killed child stays a zombie until it is waited for.
    waitpid(m_pid, nullptr, 0);
}
