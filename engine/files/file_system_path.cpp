/*
 * Splits and checks paths as plain text, without touching the disk.
 */
#include "engine/files/file_system_path.h"

std::string_view BaseName(std::string_view path)
{
    // For "a/b.png" the slash is at 1, which gives "b.png"; "a/" gives an empty name.
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view DirName(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

bool IsInsidePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // Each pass checks one whole part, so "a/../b" fails while "a..b" passes. After the last part,
    // start is one past the size and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}
