/*
 * Follows saves through the file events of their folders. A SaveStepWatch has to exist before the
 * writing starts, since inotify reports only what happens after a watch is added; WaitForSteps
 * then adds up events over the watch's whole life, not per call.
 */
#include "tests/game/save_steps.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/platform/save_folder.h"

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The size test comes first, as the unsigned subtraction would wrap for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<std::filesystem::path> FilesEndingWith(const std::string& suffix)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GetSaveFolder()))
        if (EndsWith(entry.path().filename().string(), suffix))
            found.push_back(entry.path());
    return found;
}

bool RemoveHalfWritten()
{
    const std::vector<std::filesystem::path> halfWritten = FilesEndingWith(".tmp");
    for (const std::filesystem::path& path : halfWritten)
        std::filesystem::remove(path);
    return !halfWritten.empty();
}

// Non-blocking, because WaitForSteps reads even when poll timed out with nothing to read.
SaveStepWatch::SaveStepWatch() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    const std::filesystem::path folder = GetSaveFolder();
    // A watch does not cover subfolders, so the player's folder needs its own and must exist by
    // now.
    std::filesystem::create_directories(folder / "1");
    for (const std::filesystem::path& watched : {folder, folder / "1"})
        inotify_add_watch(m_fd, watched.c_str(), IN_CREATE | IN_MOVED_TO);
}

SaveStepWatch::~SaveStepWatch()
{
    close(m_fd);
}

bool SaveStepWatch::WaitForSteps(int steps, std::chrono::seconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + timeout;
    for (bool last = false; m_steps < steps && !last;) {
        // Decided before the read, so one last pass still collects waiting events after the
        // deadline, even with a timeout of 0.
        last = Clock::now() >= end;
        pollfd ready = {m_fd, POLLIN, 0};
        poll(&ready, 1, last ? 0 : 20);
        alignas(inotify_event) char buffer[4096];
        const ssize_t got = read(m_fd, buffer, sizeof buffer);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const std::string name = event->len ? event->name : "";
            if ((event->mask & IN_CREATE) ? EndsWith(name, ".tmp") : EndsWith(name, ".sav"))
                ++m_steps;
            // Events vary in length: the name's padded size follows the fixed part.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return m_steps >= steps;
}
