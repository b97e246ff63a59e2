#pragma once

#include <filesystem>
#include <string_view>

// A fresh empty folder of its own below the test's scratch space
// ($KALVERIN_TEST_SCRATCH, which run-isolated sets; else the system's
// temporary folder), removed with everything in it on destruction. Throws
// when no folder can be made, which fails the test.
class ScratchFolder
{
public:
    explicit ScratchFolder(std::string_view prefix = "scratch");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // Makes the folder the working directory; the previous one comes back
    // on destruction, before the folder is removed.
    void Enter();

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};
