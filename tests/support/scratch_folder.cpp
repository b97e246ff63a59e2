/*
 * Makes a uniquely named folder with mkdtemp, can turn it into the working directory, and undoes
 * both on destruction.
 */
#include "tests/support/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

ScratchFolder::ScratchFolder(std::string_view prefix)
{
    const char* scratch = std::getenv("KALVERIN_TEST_SCRATCH");
    const std::filesystem::path base =
        scratch != nullptr ? scratch : std::filesystem::temp_directory_path();
    // mkdtemp replaces the six X's in place, so `pattern` holds the real path afterwards.
    std::string pattern = (base / prefix).string() + ".XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder " + pattern);
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    if (!m_previous.empty())
        std::filesystem::current_path(m_previous, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

void ScratchFolder::Enter()
{
    // Only the first call stores the folder to return to; a second would otherwise store the
    // scratch folder itself.
    if (m_previous.empty())
        m_previous = std::filesystem::current_path();
    std::filesystem::current_path(m_path);
}
