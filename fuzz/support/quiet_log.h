#pragma once

// Keeps only errors in the game's log: the warning line that a reader logs
// for each malformed input would otherwise slow every run and bury the
// fuzzer's own output.
void QuietReaderLog();
