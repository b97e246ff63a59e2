#pragma once

class Mode;

// The screen the program starts on; null when there is none, and the
// program then ends at once.
Mode* FirstScreen();
