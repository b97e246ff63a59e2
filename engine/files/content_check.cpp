/*
 * Looks for the game's content in the working directory and reports on stderr when there is none.
 */
#include "engine/files/content_check.h"

#include <cstdio>
#include <system_error>

bool HasGameContent(const std::filesystem::path& folder)
{
    std::error_code error;
    // The error_code overloads answer false instead of throwing, so a folder that cannot be
    // examined counts as having no content.
    return std::filesystem::is_directory(folder / "content", error) ||
           std::filesystem::is_regular_file(folder / "content.pak", error);
}

bool CheckGameContent()
{
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    // Without a readable working directory there is no path to test, and the message names no
    // folder.
    if (!error && HasGameContent(here))
        return true;
    std::fprintf(stderr,
                 "kalverin: content not found: no \"content\" folder or \"content.pak\" in %s; "
                 "start the game in its game folder (scripts/play builds it and starts it there)\n",
                 error ? "the working directory" : here.c_str());
    return false;
}
