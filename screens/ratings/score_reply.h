#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One row of a score table as shown: the player's name and score.
struct ScoreRow
{
    std::u16string name;
    int score = 0;
};

// A score table reply read: whether it had a "root" element, and its
// "user" rows in order, at most kMaxScoreRows of them.
struct ScoreReply
{
    bool hasRoot = false;
    std::vector<ScoreRow> rows;
};

constexpr size_t kMaxScoreRows = 50;

// False when the bytes are not an XML document. A "score" that is not a
// whole decimal int reads as 0.
bool ParseScoreReply(std::string_view bytes, ScoreReply& reply);

// A remote name made safe to show: URL-decoded, read as UTF-8, with the
// control units (which draw as icons) and the "^" of formatting codes
// removed.
std::u16string ScoreNameText(std::string_view encoded);
