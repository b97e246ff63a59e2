#pragma once

#include <array>
#include <cstdint>

// A message a level object carries (flag m) and the level screen shows.
struct MessageRecord
{
    enum Field
    {
        kText,      // string id
        kCharacter, // dialog picture id
        kPlacement,
        kTrigger,  // 0 revealed, 1 selector first shown, 2 work starts, 3 work ends,
                   // 4 follow-up of another message
        kFollowUp, // object id of the next message
        kArrow,    // arrow target
        kSeconds,
        kFieldCount
    };
    std::array<int32_t, kFieldCount> values{};

    bool operator==(const MessageRecord&) const = default;
};
