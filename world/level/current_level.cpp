/*
 * Holds the episode and level numbers that LevelFileName() reads.
 */
#include "world/level/current_level.h"

int g_currentEpisode = 1;
int g_currentLevel = 1;
