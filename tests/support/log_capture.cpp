/*
 * Replaces SDL's log output with a callback that stores each line under a mutex, so several
 * threads may log. Readers work on copies.
 */
#include "tests/support/log_capture.h"

#include <SDL.h>

LogCapture::LogCapture()
{
    SDL_LogGetOutputFunction(&m_previousFunction, &m_previousData);
    SDL_LogSetOutputFunction(&LogCapture::Record, this);
}

LogCapture::~LogCapture()
{
    // Restores what was set at construction, so nested captures have to end in reverse order.
    SDL_LogSetOutputFunction(m_previousFunction, m_previousData);
}

void LogCapture::Record(void* self, int, SDL_LogPriority priority, const char* message)
{
    auto* capture = static_cast<LogCapture*>(self);
    std::lock_guard lock(capture->m_mutex);
    capture->m_lines.push_back({priority, message});
}

std::vector<LogCapture::Line> LogCapture::Lines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

std::vector<LogCapture::Line> LogCapture::Matching(std::string_view part) const
{
    std::vector<Line> found;
    // The loop runs over a copy, so moving lines out leaves the stored ones intact.
    for (Line& line : Lines())
        if (line.text.find(part) != std::string::npos)
            found.push_back(std::move(line));
    return found;
}

std::string LogCapture::Text() const
{
    std::string text;
    for (const Line& line : Lines())
        text += line.text + "\n";
    return text;
}
