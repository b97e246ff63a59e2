#pragma once

class LevelObject;

// A waypoint's waits in ms. The first: tex_speed x x 100 plus a random part
// below tex_speed y x 100; a later one: respawn minimum x 100 plus a random
// part below respawn maximum x 100. Without a range there is no random
// part, and a wait is at least 1 ms, so it always ends.
int FirstWait(const LevelObject& waypoint);
int LaterWait(const LevelObject& waypoint);
// resp_time = the first wait once, then later waits (flag p marks the
// first as drawn).
void StartWait(LevelObject& waypoint);
