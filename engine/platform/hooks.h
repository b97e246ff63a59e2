#pragma once

// Hooks with fixed answers, called where a store service would answer.

// Always true.
bool ReturnTrue();
// Does nothing and answers false; progress is 100 when the achievement is
// earned.
bool ReportAchievement(int achievement, float progress);
