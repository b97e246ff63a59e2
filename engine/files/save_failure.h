#pragma once

#include <string_view>

// Tells the player when the save store cannot write (a full disk, a
// read-only folder). Every failure is logged with its file and reason; the
// first one after the start, or after a save that worked again, also shows
// one message box, so a store that keeps failing gives one message and not
// one per file. The store itself keeps what is on disk.
void ReportSaveFailure(std::string_view path, int error);
void ReportSaveSuccess();
