/*
 * Formats the request paths for reading score tables and posting a score; the post also draws on
 * UrlEncode and ScoreSignature.
 */
#include "engine/net/score_requests.h"

#include "engine/net/score_signature.h"
#include "engine/net/url_encoding.h"
#include "engine/text/format.h"

std::string ScoreTablePath(ScorePeriod period, bool allLevels, int episode, int level)
{
    const char* suffix = period == ScorePeriod::Daily    ? "daily"
                         : period == ScorePeriod::Weekly ? "weekly"
                                                         : "";
    std::string path;
    // Episode and level are ignored here.
    if (allLevels)
        return FormatString(path, "/getscore%s?level=all", suffix);
    // Weekly scores of episode 2, level 5 give "/getscoreweekly?level=25".
    return FormatString(path, "/getscore%s?level=%d%d", suffix, episode, level);
}

std::string ScorePostPath(int score, int episode, int level, const std::string& nameUtf8, int total)
{
    std::string path;
    // The query carries the encoded name, while the signature is computed over the raw one;
    // swapping them would change the digest.
    return FormatString(path, "/setscore?score=%d&level=%d%d&name=%s&total=%d&sgn=%s", score,
                        episode, level, UrlEncode(nameUtf8), total,
                        ScoreSignature(nameUtf8, episode, level, score));
}
