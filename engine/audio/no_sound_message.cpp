/*
 * Shows a message box saying that the game goes on without audio.
 */
#include "engine/audio/no_sound_message.h"

#include "engine/platform/message_box.h"

void ShowNoSoundMessage()
{
    ShowMessageBox(u"No sound device has been detected.\nThe game will continue without audio.\n",
                   MessageBoxKind::GameInformation);
}
