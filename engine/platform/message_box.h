#pragma once

#include <string_view>

// Every message box of the game goes through ShowMessageBox.
//   question: "Question" box with Yes and No; true when Yes was chosen.
//   otherwise: "Error" box with OK; always false.
// Headless (the offscreen or dummy video driver) nothing is shown: the text
// goes to the log and the answer is false.
bool ShowMessageBox(std::u16string_view text, bool question);

// Replaces the box (tests, headless runs); nullptr restores it. Returns the
// hook that was set.
using MessageBoxHook = bool (*)(std::u16string_view text, bool question);
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
