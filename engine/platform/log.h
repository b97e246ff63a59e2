#pragma once
// The game's log: lines through SDL's application log category, each
// prefixed with the name of its own category ("files: ..."). Secrets (the
// package password, the score signature's template) never go into a line.

#include <string_view>

enum class LogCategory
{
    Start,    // SDL, the window, the render device, the application
    Files,    // content packages and folders
    Data,     // XML documents and tables
    Textures, // pictures
    Fonts,
    Sound,
    Saves, // the save store
};

// "<category>: <text>" at error priority: a failure the game cannot go on
// from.
void LogError(LogCategory category, std::string_view text);

// "<category>: <text>" at warning priority: a failure the game goes on
// from (a save that could not be written, a file moved aside).
void LogWarning(LogCategory category, std::string_view text);

// "<category>: <file>: <reason>; treated as missing" at warning priority:
// the line of a reader that drops malformed or unreadable input.
void LogMissing(LogCategory category, std::string_view file, std::string_view reason);
