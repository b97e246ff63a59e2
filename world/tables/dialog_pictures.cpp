/*
 * Keeps the dialog pictures in a list in file order and finds them by id.
 */
#include "world/tables/dialog_pictures.h"

#include <vector>

#include "world/tables/description_tables_reader.h"

namespace {

std::vector<DialogPicture> g_dialogPictures;

} // namespace

void LoadDialogPictures()
{
    // Emptied first so that a reload does not double the entries; pointers from earlier look-ups
    // end here.
    g_dialogPictures.clear();
    ReadDescTable("dialog_pictures", "DialogPictures", "Pic", [](const XmlDocument& document) {
        g_dialogPictures.push_back({document.GetInt("id", 0), document.GetString("name")});
    });
}

const DialogPicture* FindDialogPicture(int id)
{
    return FindDescById(g_dialogPictures, id);
}
