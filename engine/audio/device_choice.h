#pragma once

// Picks the output device from an enumerated device list (names separated by
// NUL, ended by an empty name): the first name containing "Software", or
// null (the default device) when none does or there is no list.
const char* ChooseSoundDevice(const char* deviceList);
