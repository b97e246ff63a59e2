#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// tools/score_server run as a child process on 127.0.0.1 and a free port.
// It stops on its own after a bounded lifetime; the destructor asks it to
// quit and reaps it.
class ScoreServerProcess
{
public:
    explicit ScoreServerProcess(const std::vector<std::string>& options = {});
    ~ScoreServerProcess();
    ScoreServerProcess(const ScoreServerProcess&) = delete;
    ScoreServerProcess& operator=(const ScoreServerProcess&) = delete;

    // False when the server did not start; the port is 0 then.
    bool IsRunning() const { return m_port != 0; }
    int GetPort() const { return m_port; }
    // "127.0.0.1:<port>"
    std::string GetAddress() const;
    // The reply to a GET of the path (with its query); empty without one.
    // An HttpLibrary must be open.
    std::string Fetch(const std::string& path) const;
    // Whether, within a few seconds, the requests that a stall or slow fault
    // holds back come to that many.
    bool WaitForHeld(int count) const;

private:
    void ReadPort(int output);
    void Reap();

    pid_t m_pid = -1;
    int m_port = 0;
};
