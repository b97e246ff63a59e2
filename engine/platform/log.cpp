/*
 * Formats each entry as a category name and its text and passes it to SDL's logger. The public
 * functions choose the priority and wording, and all of them end in Write.
 */
#include "engine/platform/log.h"

#include <string>

#include <SDL.h>

namespace {

const char* CategoryName(LogCategory category)
{
    switch (category) {
    case LogCategory::Start: return "start";
    case LogCategory::Files: return "files";
    case LogCategory::Data: return "data";
    case LogCategory::Textures: return "textures";
    case LogCategory::Fonts: return "fonts";
    case LogCategory::Sound: return "sound";
    case LogCategory::Saves: return "saves";
    }
    // Reached only by a value outside the enumeration.
    return "log";
}

// SDL shows its other categories from critical priority only, and SDL_Quit
// resets every priority set; the application category shows from info.
void Write(LogCategory category, SDL_LogPriority priority, std::string_view text)
{
    // The text is an argument, not the format, so a percent sign in it stays literal. The explicit
    // length is needed because a string_view need not end in a null.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s: %.*s", CategoryName(category),
                   static_cast<int>(text.size()), text.data());
}

} // namespace

void LogError(LogCategory category, std::string_view text)
{
    Write(category, SDL_LOG_PRIORITY_ERROR, text);
}

void LogWarning(LogCategory category, std::string_view text)
{
    Write(category, SDL_LOG_PRIORITY_WARN, text);
}

void LogMissing(LogCategory category, std::string_view file, std::string_view reason)
{
    std::string text(file);
    text += ": ";
    text += reason;
    text += "; treated as missing";
    Write(category, SDL_LOG_PRIORITY_WARN, text);
}
