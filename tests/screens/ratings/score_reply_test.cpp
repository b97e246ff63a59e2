/*
 * Feeds score replies to the parser as plain strings, with no server or screen, and checks the
 * rows, the root flag and the cleaned names. Success and hasRoot are separate answers: broken
 * bytes fail, while well-formed XML under another root succeeds without rows.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "screens/ratings/score_reply.h"

TEST(ScoreReplyTest, ReadsRowsWithCheckedScores)
{
    ScoreReply reply;
    // Six elements give five rows, since "other" is skipped. A user without a name is kept with an
    // empty one, and "12abc", an empty score and a number too large for an int all become 0.
    ASSERT_TRUE(ParseScoreReply(
        R"(<root><user name="Ann+Lee" score="15000"/><user name="Z%C3%AB" score="-7"/>
        <other name="x" score="1"/><user score="12abc"/><user name="big" score="99999999999"/>
        <user name="blank" score=""/></root>)",
        reply));
    EXPECT_TRUE(reply.hasRoot);
    ASSERT_EQ(reply.rows.size(), 5u);
    const std::u16string names[] = {u"Ann Lee", u"Z\u00eb", u"", u"big", u"blank"};
    const int scores[] = {15000, -7, 0, 0, 0};
    for (size_t i = 0; i < reply.rows.size(); ++i) {
        EXPECT_EQ(reply.rows[i].name, names[i]) << i;
        EXPECT_EQ(reply.rows[i].score, scores[i]) << i;
    }
}

TEST(ScoreReplyTest, TellsBrokenBytesFromAnotherRoot)
{
    ScoreReply reply;
    // The length 8 is given for the last case because a C string would end at its leading zero
    // byte; it counts that byte and the seven of "<root/>".
    for (std::string_view bytes :
         {std::string_view(), std::string_view("not xml at all <"),
          std::string_view("<root><user name=\"trunc"), std::string_view("\0<root/>", 8)}) {
        // The leftover row shows that a failed parse empties the reply and does not merely leave
        // it alone.
        reply.rows.push_back({u"left over", 1});
        EXPECT_FALSE(ParseScoreReply(bytes, reply)) << bytes;
        EXPECT_FALSE(reply.hasRoot);
        EXPECT_TRUE(reply.rows.empty());
    }
    ASSERT_TRUE(ParseScoreReply("<table><user name=\"a\" score=\"1\"/></table>", reply));
    EXPECT_FALSE(reply.hasRoot);
    EXPECT_TRUE(reply.rows.empty());

    std::string deep;
    for (int i = 0; i < 300; ++i)
        deep += "<root>";
    EXPECT_FALSE(ParseScoreReply(deep, reply));
}

TEST(ScoreReplyTest, KeepsAtMostTheRowCap)
{
    std::string many = "<root>";
    // Each score is its row's index, so a last score of the cap minus one proves that the first
    // rows are kept and the surplus is cut from the end.
    for (size_t i = 0; i < kMaxScoreRows + 20; ++i)
        many += "<user name=\"p\" score=\"" + std::to_string(i) + "\"/>";
    many += "</root>";
    ScoreReply reply;
    ASSERT_TRUE(ParseScoreReply(many, reply));
    ASSERT_EQ(reply.rows.size(), kMaxScoreRows);
    EXPECT_EQ(reply.rows.back().score, static_cast<int>(kMaxScoreRows) - 1);
}

TEST(ScoreReplyTest, NamesAreMadeSafeToShow)
{
    // Carets go but the character after them stays, and decoded control characters vanish. Escapes
    // with wrong digits stay as written, while the cut-off "%4" at the end leaves "4". The three
    // bytes E4 B8 AD make one character.
    for (const auto& [encoded, shown] : {
             std::pair<std::string_view, std::u16string_view>{"B%C3%B6rk%20B", u"B\u00f6rk B"},
             {"a^1b^sc", u"a1bsc"},
             {"ic%01on%1F%7F%09", u"icon"},
             {"bad%G1%zz%4", u"bad%G1%zz4"},
             {"%E4%B8%AD", u"\u4e2d"},
         })
        EXPECT_EQ(ScoreNameText(encoded), shown) << encoded;
}
