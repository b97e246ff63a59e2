#pragma once

// The episode (1-4) and level (1-10) the next level start loads; 0 while
// the episode map's own level is loaded.
extern int g_currentEpisode;
extern int g_currentLevel;
