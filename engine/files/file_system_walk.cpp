/*
 * Lists a content folder recursively in an order independent of the disk's own. That order matters
 * to mounting, where the last file registered under a base name wins.
 */
#include "engine/files/file_system_walk.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

void Walk(const std::string& dir, std::vector<std::string>& paths)
{
    namespace fs = std::filesystem;
    // Gathered first and sorted afterwards, because directory_iterator promises no order.
    std::vector<std::pair<std::string, bool>> names; // name, is a folder
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        std::error_code ignored;
        // is_directory follows links, so a link has to be told apart here; a link to a regular
        // file still passes the second test and is listed.
        const bool link = it->is_symlink(ignored);
        if (it->is_directory(ignored) && !link)
            names.emplace_back(std::move(name), true);
        else if (it->is_regular_file(ignored))
            names.emplace_back(std::move(name), false);
    }
    // Names compare without a trailing slash: folder "a" sorts before file "a.png", so the
    // folder's files come first.
    std::sort(names.begin(), names.end());
    for (const auto& [name, folder] : names) {
        if (folder)
            Walk(dir + name + "/", paths);
        else
            paths.push_back(dir + name);
    }
}

} // namespace

std::vector<std::string> ListContentFiles(const std::string& dir)
{
    std::vector<std::string> paths;
    Walk(dir, paths);
    return paths;
}
