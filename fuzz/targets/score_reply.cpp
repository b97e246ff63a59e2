// Score table replies of the score service.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/support/fuzz_checks.h"
#include "screens/ratings/score_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ScoreReply reply;
    const bool parsed =
        ParseScoreReply(std::string_view(reinterpret_cast<const char*>(data), size), reply);
    // A failed parse must leave neither a root nor rows, so nothing half-read reaches the caller.
    FuzzAssert(parsed || (!reply.hasRoot && reply.rows.empty()),
               "rows of a reply that did not parse");
    // This also covers a reply that parsed but has no root.
    FuzzAssert(reply.hasRoot || reply.rows.empty(), "rows without a root");
    FuzzAssert(reply.rows.size() <= kMaxScoreRows, "more rows than the cap");
    // Units below 32, the unit 127 and '^' must be gone from names by the time the parser returns.
    for (const ScoreRow& row : reply.rows)
        for (char16_t unit : row.name)
            FuzzAssert(unit >= 32 && unit != 127 && unit != u'^',
                       "a control unit or code in a name");
    return 0;
}
