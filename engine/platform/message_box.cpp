/*
 * Routes each message to an installed hook or else to SDL's own box, and reduces the outcome to
 * one yes-or-no answer. The hook comes first, so while one is set neither the headless check nor
 * SDL is involved. Without a display the text is logged instead.
 */
#include "engine/platform/message_box.h"

#include <string>

#include <SDL.h>

#include "engine/platform/window.h"
#include "engine/text/utf.h"

namespace {

// Process-wide; null means the SDL box is used.
MessageBoxHook g_messageBoxHook = nullptr;

bool IsHeadless()
{
    // SDL reports no driver until its video part is initialised, so the environment setting
    // decides for messages shown before that.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr)
        driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver == nullptr)
        return false;
    return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

const char* Caption(MessageBoxKind kind)
{
    switch (kind) {
    case MessageBoxKind::Question: return "Question";
    case MessageBoxKind::Error: return "Error";
    case MessageBoxKind::GameError:
    case MessageBoxKind::GameInformation: return "Game";
    }
    return "Game";
}

Uint32 IconFlag(MessageBoxKind kind)
{
    // SDL has no question icon, so a question shares the information one.
    return kind == MessageBoxKind::Question || kind == MessageBoxKind::GameInformation
               ? SDL_MESSAGEBOX_INFORMATION
               : SDL_MESSAGEBOX_ERROR;
}

bool ShowSdlMessageBox(std::u16string_view text, MessageBoxKind kind)
{
    const bool question = kind == MessageBoxKind::Question;
    const char* caption = Caption(kind);
    std::string message = WideToUtf8(text);
    if (IsHeadless()) {
        SDL_Log("%s: %s", caption, message.c_str());
        return false;
    }
    // The numbers 1 and 0 are the button ids SDL hands back; Escape counts as No.
    const SDL_MessageBoxButtonData yesNo[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
    };
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0,
         "OK"},
    };
    SDL_MessageBoxData box = {};
    box.flags = IconFlag(kind);
    box.window = GetMainWindow();
    box.title = caption;
    box.message = message.c_str();
    box.numbuttons = question ? 2 : 1;
    box.buttons = question ? yesNo : ok;
    int chosen = 0;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        // The text still reaches the log when the box cannot be shown, and the answer is the same
        // as No.
        SDL_Log("%s: %s (%s)", caption, message.c_str(), SDL_GetError());
        return false;
    }
    return question && chosen == 1;
}

} // namespace

bool ShowMessageBox(std::u16string_view text, MessageBoxKind kind)
{
    if (g_messageBoxHook != nullptr)
        return g_messageBoxHook(text, kind);
    return ShowSdlMessageBox(text, kind);
}

// Returning the old hook lets a caller put it back when done.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    MessageBoxHook previous = g_messageBoxHook;
    g_messageBoxHook = hook;
    return previous;
}
