/*
 * Logs each failed save and decides whether the player sees a box as well. One flag carries the
 * state between calls: a failure sets it, a success clears it.
 */
#include "engine/files/save_failure.h"

#include <cstring>
#include <string>

#include "engine/platform/log.h"
#include "engine/platform/message_box.h"
#include "engine/platform/save_folder.h"
#include "engine/text/utf.h"

namespace {

bool g_told = false;

} // namespace

void ReportSaveFailure(std::string_view path, int error)
{
    LogWarning(LogCategory::Saves,
               std::string(path) + " could not be written: " + std::strerror(error));
    if (g_told)
        return;
    // Set before the box opens, so a failure reported while it is up is only logged.
    g_told = true;
    ShowMessageBox(u"The game could not be saved in " + Utf8ToWide(GetSaveFolder().string()) +
                       u".\nThe disk may be full or the folder read-only. "
                       u"Your earlier saves are kept as they were.",
                   MessageBoxKind::GameError);
}

void ReportSaveSuccess()
{
    g_told = false;
}
