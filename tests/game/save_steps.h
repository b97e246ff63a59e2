#pragma once
// Watching the game's saves on disk step by step, for tests that kill it
// while it writes them.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

bool EndsWith(const std::string& text, const std::string& suffix);

// The files of the save folder whose name ends with the suffix.
std::vector<std::filesystem::path> FilesEndingWith(const std::string& suffix);

// Removes the temporary files a killed save left behind; true when there
// were any (the kill found a save between its temporary file and its
// rename).
bool RemoveHalfWritten();

// Counts the steps of saves in the save folder and its first player's
// folder: a temporary file created, a temporary file renamed into place.
class SaveStepWatch
{
public:
    SaveStepWatch();
    ~SaveStepWatch();
    SaveStepWatch(const SaveStepWatch&) = delete;
    SaveStepWatch& operator=(const SaveStepWatch&) = delete;

    bool IsOpen() const { return m_fd >= 0; }

    // False when fewer steps than that were seen within the time (the
    // steps seen already count at a time of 0).
    bool WaitForSteps(int steps, std::chrono::seconds timeout);

private:
    int m_fd;
    int m_steps = 0;
};
