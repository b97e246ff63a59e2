#pragma once

#include <string_view>

// The kinds of message box the game shows.
enum class MessageBoxKind
{
    Question,        // caption "Question", Yes and No; true when Yes was chosen
    Error,           // caption "Error", OK
    GameError,       // caption "Game", error icon, OK (no graphics device)
    GameInformation, // caption "Game", information icon, OK (no sound device)
};

// Every message box of the game goes through ShowMessageBox. Only a
// question chosen with Yes answers true. Headless (the offscreen or dummy
// video driver) nothing is shown: the text goes to the log and the answer
// is false.
bool ShowMessageBox(std::u16string_view text, MessageBoxKind kind);

// The level reader's form: a question, or an error box.
inline bool ShowMessageBox(std::u16string_view text, bool question)
{
    return ShowMessageBox(text, question ? MessageBoxKind::Question : MessageBoxKind::Error);
}

// Replaces the box (tests, headless runs); nullptr restores it. Returns the
// hook that was set.
using MessageBoxHook = bool (*)(std::u16string_view text, MessageBoxKind kind);
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
