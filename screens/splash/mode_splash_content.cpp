/*
 * Reads the list of files to preload and decides whether the high-definition content is mounted,
 * both without effect when there is no file system.
 */
#include "screens/splash/mode_splash_content.h"

#include "engine/data/value_table.h"
#include "engine/files/file_system.h"
#include "engine/render/texture_manager.h"

namespace {

constexpr int kHdDesktopHeight = 800;

} // namespace

std::vector<std::string> ParsePrecacheList(const char* text, size_t size)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < size; ++i) {
        if (text[i] == '\r') {
            // CR alone ends an entry: "a\r\nb\r\n" gives "a" and "b", while "a\nb\r" gives the
            // single entry "ab".
            lines.push_back(line);
            line.clear();
        } else if (text[i] != '\n') {
            line += text[i];
        }
    }
    return lines;
}

void ReadPrecacheList(std::vector<std::string>& out)
{
    if (!g_fileSystem)
        return;
    size_t size = 0;
    const uint8_t* bytes = g_fileSystem->GetData("precache.txt", &size);
    if (!bytes)
        return;
    for (std::string& line : ParsePrecacheList(reinterpret_cast<const char*>(bytes), size))
        out.push_back(std::move(line));
    // The entries hold copies of the text, so the file's bytes are no longer needed here.
    g_fileSystem->ReleaseData(bytes);
}

bool ShouldMountHdContent(int resolutionMode, int desktopHeight)
{
    // The limit itself does not count: 800 stays with the normal content, 801 mounts the other.
    return resolutionMode == kResolutionNormal && desktopHeight > kHdDesktopHeight;
}

bool MountHdContent(int resolutionMode, int desktopHeight)
{
    if (!ShouldMountHdContent(resolutionMode, desktopHeight) || !g_fileSystem)
        return false;
    g_fileSystem->Mount("content_hd");
    if (g_valueTable)
        g_valueTable->Load("resolution");
    return true;
}
