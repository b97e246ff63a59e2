/*
 * Fills the signing template with the score's data and hashes the result; the environment is
 * consulted anew for each signature.
 */
#include "engine/net/score_signature.h"

#include <cstdlib>

#include "build_config.h"
#include "engine/net/md5.h"
#include "engine/text/format.h"

// A malformed build setting stops compilation, so the fallback below needs no check at run time.
static_assert(IsValidScoreSignTemplate(KALVERIN_SCORE_SIGN_TEMPLATE),
              "KALVERIN_SCORE_SIGN_TEMPLATE must hold %s, %d, %d, %d in that order and no other %");

namespace {
constexpr char kOverrideVariable[] = "KALVERIN_SCORE_SIGN_TEMPLATE";
}

std::string ScoreSignTemplate()
{
    const char* value = std::getenv(kOverrideVariable);
    if (value && IsValidScoreSignTemplate(value))
        return value;
    return KALVERIN_SCORE_SIGN_TEMPLATE;
}

std::string ScoreSignature(const std::string& nameUtf8, int episode, int level, int score)
{
    std::string text;
    // The template check keeps the conversions in step with these four arguments.
    FormatString(text, ScoreSignTemplate().c_str(), nameUtf8, episode, level, score);
    return Md5Hex(text);
}
