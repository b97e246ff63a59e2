#include "engine/platform/message_box.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::u16string g_lastText;
bool g_lastQuestion = false;
int g_calls = 0;

bool AnswerYes(std::u16string_view text, bool question)
{
    g_lastText = text;
    g_lastQuestion = question;
    ++g_calls;
    return true;
}

}  // namespace

TEST(MessageBox, HookReceivesEveryBox)
{
    MessageBoxHook before = SetMessageBoxHook(AnswerYes);
    EXPECT_TRUE(ShowMessageBox(u"Delete the player?", true));
    EXPECT_EQ(g_lastText, u"Delete the player?");
    EXPECT_TRUE(g_lastQuestion);
    ShowMessageBox(u"Bad level", false);
    EXPECT_FALSE(g_lastQuestion);
    EXPECT_EQ(g_calls, 2);
    EXPECT_EQ(SetMessageBoxHook(before), AnswerYes);
}

TEST(MessageBox, HeadlessRunShowsNothingAndAnswersNo)
{
    ASSERT_EQ(SetMessageBoxHook(nullptr), nullptr);
    EXPECT_FALSE(ShowMessageBox(u"Question?", true));
    EXPECT_FALSE(ShowMessageBox(u"Error", false));
}
