#pragma once

// The next target number of a phase with that many numbers: 1..speed, never
// the last one drawn (-1 when none was drawn yet). A phase with fewer than
// two numbers always draws 1. One random draw; no retry loop.
int DrawPhaseNumber(int speed, int last);
