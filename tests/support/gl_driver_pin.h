#pragma once

// Keeps Mesa's software GL drivers loaded for the rest of the process. The
// drivers leave two small blocks behind when they are unloaded, which
// LeakSanitizer then reports with frames it cannot name; loaded, the blocks
// stay reachable and the reports of the game's own leaks stay clean.
void PinSoftwareGlDrivers();
