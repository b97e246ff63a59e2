/*
 * Checks that an installed hook receives each message box in place of the screen, and that without
 * a hook a headless run answers no.
 */
#include "engine/platform/message_box.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::u16string g_lastText;
MessageBoxKind g_lastKind = MessageBoxKind::Error;
int g_calls = 0;

bool AnswerYes(std::u16string_view text, MessageBoxKind kind)
{
    // Copies the text, since the view need not stay valid after the call.
    g_lastText = text;
    g_lastKind = kind;
    ++g_calls;
    return true;
}

} // namespace

TEST(MessageBox, HookReceivesEveryBox)
{
    MessageBoxHook before = SetMessageBoxHook(AnswerYes);
    // The bool form picks the kind: true asks a question, false reports an error.
    EXPECT_TRUE(ShowMessageBox(u"Delete the player?", true));
    EXPECT_EQ(g_lastText, u"Delete the player?");
    EXPECT_EQ(g_lastKind, MessageBoxKind::Question);
    ShowMessageBox(u"Bad level", false);
    EXPECT_EQ(g_lastKind, MessageBoxKind::Error);
    ShowMessageBox(u"No sound", MessageBoxKind::GameInformation);
    EXPECT_EQ(g_lastKind, MessageBoxKind::GameInformation);
    EXPECT_EQ(g_calls, 3);
    // Setting a hook returns the one it replaces; putting the old one back matters to the next
    // test, which expects none.
    EXPECT_EQ(SetMessageBoxHook(before), AnswerYes);
}

TEST(MessageBox, HeadlessRunShowsNothingAndAnswersNo)
{
    ASSERT_EQ(SetMessageBoxHook(nullptr), nullptr);
    EXPECT_FALSE(ShowMessageBox(u"Question?", true));
    EXPECT_FALSE(ShowMessageBox(u"Error", false));
}
