#pragma once

#include <string>

// The picture of a story character shown in message dialogs.
struct DialogPicture
{
    int id = 0;
    std::string name;
};

// Reads "dialog_pictures" (optional): Pic elements in file order.
void LoadDialogPictures();
// The first picture of that id, or null.
const DialogPicture* FindDialogPicture(int id);
