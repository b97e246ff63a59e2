/*
 * Covers how a score is signed and how the request paths are built. A template with one %s and
 * three %d is taken from the environment or the build settings, filled with the name and three
 * numbers, and hashed with MD5. The tests set and clear one environment variable that the whole
 * process shares, so each of them clears it again at its end.
 */
#include "engine/net/score_signature.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "build_config.h"
#include "engine/net/md5.h"
#include "engine/net/score_requests.h"

namespace {
constexpr char kVariable[] = "KALVERIN_SCORE_SIGN_TEMPLATE";
}

TEST(ScoreSignTemplate, ValidTemplatesHoldTheFourConversionsInOrder)
{
    EXPECT_TRUE(IsValidScoreSignTemplate(KALVERIN_SCORE_SIGN_TEMPLATE));
    for (const char* good : {"%s%d%d%d", "k0 %s k1 %d k2 %d k3 %d k4", "#%s|%d|%d|%d#"})
        EXPECT_TRUE(IsValidScoreSignTemplate(good)) << good;
    // Besides missing, swapped or extra conversions, the refused templates hold a doubled percent
    // sign, a width, quotes, a backslash, a control character and bytes outside ASCII.
    for (const char* bad :
         {"", "%s%d%d", "%d%s%d%d", "%s%d%d%d%d", "%s%d%d%d%", "%s%d%d%d%%", "%s%d%d%x",
          "%s%d%d%5d", "\"%s%d%d%d", "'%s%d%d%d", "\\%s%d%d%d", "%s%d%d%d\n", "\xC3\xA9%s%d%d%d"})
        EXPECT_FALSE(IsValidScoreSignTemplate(bad)) << bad;
}

// Compared without printing: a failure would show the build's template.
TEST(ScoreSignTemplate, EnvironmentOverridesTheBuildSettingWhenValid)
{
    // A value inherited from the shell would otherwise hide the build setting.
    unsetenv(kVariable);
    EXPECT_TRUE(ScoreSignTemplate() == KALVERIN_SCORE_SIGN_TEMPLATE) << "not the build's template";
    setenv(kVariable, "<%s|%d|%d|%d>", 1);
    EXPECT_TRUE(ScoreSignTemplate() == "<%s|%d|%d|%d>") << "a valid override was not taken";
    // One %d short, so the build's template has to come back although the variable is set.
    setenv(kVariable, "<%s|%d|%d>", 1);
    EXPECT_TRUE(ScoreSignTemplate() == KALVERIN_SCORE_SIGN_TEMPLATE)
        << "an invalid override was taken";
    unsetenv(kVariable);
}

TEST(ScoreSignature, DigestsTheFilledTemplateWithThePlainName)
{
    setenv(kVariable, "K0%sK1%dK2%dK3%d", 1);
    // K1 is followed by 1, K2 by 10 and K3 by 15000, which makes "K11K210K315000".
    EXPECT_EQ(ScoreSignature("Ann Lee", 1, 10, 15000), Md5Hex("K0Ann LeeK11K210K315000"));
    EXPECT_EQ(ScoreSignature("B\xC3\xB6rk", 4, 3, -20), Md5Hex("K0B\xC3\xB6rkK14K23K3-20"));
    unsetenv(kVariable);
    // With the variable gone the same score must sign differently, which shows that the template
    // is looked up again for each signature.
    EXPECT_NE(ScoreSignature("Ann Lee", 1, 10, 15000), Md5Hex("K0Ann LeeK11K210K315000"));
}

TEST(ScoreRequests, TablePathsJoinPeriodAndLevel)
{
    EXPECT_EQ(ScoreTablePath(ScorePeriod::AllTime, true, 1, 1), "/getscore?level=all");
    // Period 2 and level 3 are written side by side as "23"; when the flag is true both numbers
    // give way to "all".
    EXPECT_EQ(ScoreTablePath(ScorePeriod::Weekly, false, 2, 3), "/getscoreweekly?level=23");
    EXPECT_EQ(ScoreTablePath(ScorePeriod::Daily, false, 1, 10), "/getscoredaily?level=110");
    EXPECT_EQ(ScoreTablePath(ScorePeriod::Daily, true, 4, 10), "/getscoredaily?level=all");
}

TEST(ScoreRequests, PostPathCarriesTheEncodedNameAndTheSignature)
{
    // The query carries the name encoded, but the signature is made from the plain name.
    EXPECT_EQ(ScorePostPath(15000, 1, 10, "Ann & Lee", 30000),
              "/setscore?score=15000&level=110&name=Ann+%26+Lee&total=30000&sgn=" +
                  ScoreSignature("Ann & Lee", 1, 10, 15000));
}
