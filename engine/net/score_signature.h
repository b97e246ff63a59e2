#pragma once

#include <string>
#include <string_view>

// The signature of a score post: the MD5 hex digest of a template filled with
// the player name (UTF-8, not URL-encoded), the episode, the level and the
// score. The template is a secret shared with the score service: the build
// setting KALVERIN_SCORE_SIGN_TEMPLATE, overridden at run time by the
// environment variable of the same name when that holds a valid template.
// It is never logged or shown.

// A template is printable ASCII without quotes or backslashes, holding
// "%s", "%d", "%d", "%d" in that order and no other "%".
constexpr bool IsValidScoreSignTemplate(std::string_view text)
{
    constexpr std::string_view kConversions = "sddd";
    size_t found = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c < ' ' || c > '~' || c == '"' || c == '\'' || c == '\\')
            return false;
        if (c != '%')
            continue;
        if (found == kConversions.size() || i + 1 == text.size() ||
            text[i + 1] != kConversions[found])
            return false;
        ++found;
        ++i;
    }
    return found == kConversions.size();
}

std::string ScoreSignTemplate();
std::string ScoreSignature(const std::string& nameUtf8, int episode, int level, int score);
