#pragma once

// Indexes of the resources everywhere: food, wood, gold.
constexpr int kResourceCount = 3;

// The game's tables at start-up, after the shared string and value tables
// and before the fonts: the description tables, the value tables "costs"
// and "interface", the string table "story", then the resource icon codes.
// Stops with false at the first that fails.
bool LoadGameTables();

// Takes the inline-icon codes of the symbols "food", "wood" and "gold"
// from the font manager (done by LoadGameTables).
void LoadResourceIcons();
// The inline-icon codes of "food", "wood" and "gold" (32, a space, until
// the tables are loaded or when a symbol is missing).
int GetResourceIconCode(int resource);
