#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_log.h>

// Takes SDL's log output while it lives and keeps each line with its
// priority (an SDL_LogPriority); the previous output comes back on
// destruction.
class LogCapture
{
public:
    struct Line
    {
        int priority;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    // The lines that contain `part`.
    std::vector<Line> Matching(std::string_view part) const;
    // Every line, one a row, for failure messages.
    std::string Text() const;

private:
    static void Record(void* self, int category, SDL_LogPriority priority, const char* message);

    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    SDL_LogOutputFunction m_previousFunction = nullptr;
    void* m_previousData = nullptr;
};
