/*
 * Reads from Linux's /proc whether a process handles SIGTERM; false if there is no such process.
 */
#include "tests/support/process_status.h"

#include <csignal>
#include <fstream>
#include <string>

bool CatchesTerm(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // Signal n is bit n - 1 of this hexadecimal mask: SIGTERM, 15, is 4000.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
    return false;
}
