#pragma once

// Keeps every GL driver loaded so far (Mesa's "*_dri.so" modules) in the
// process until it ends. A driver unloaded at exit leaves blocks of its own
// start-up behind that the leak checker of a sanitizer build then reports
// with frames it cannot name; kept loaded, the blocks stay reachable.
void KeepGlDriversLoaded();
