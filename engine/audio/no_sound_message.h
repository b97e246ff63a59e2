#pragma once

// Tells the player once that the game runs without sound.
void ShowNoSoundMessage();
