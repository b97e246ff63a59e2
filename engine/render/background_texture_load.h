#pragma once

#include <string>

// What decodes a texture off the main thread and takes the result over on
// the main thread. The texture manager implements it.
class BackgroundTextureTarget
{
public:
    virtual ~BackgroundTextureTarget() = default;
    // On the loader thread: decodes the file into memory.
    virtual void BackgroundLoad(const std::string& name) = 0;
    // On the main thread: creates the device texture from the decoded data.
    virtual void FinishBackgroundLoad() = 0;
};

// States of the one background load of the program.
enum BackgroundLoadState
{
    kBackgroundLoadIdle = 0,
    kBackgroundLoadRunning = 1,
    kBackgroundLoadDone = 2,
};

// The target of later loads; null disables background loading.
void SetBackgroundTextureTarget(BackgroundTextureTarget* target);

// Starts decoding one texture on a new thread, unless the name is empty or
// a load is running or waiting to be taken over. The name is copied.
void StartBackgroundTextureLoad(const char* name);

// Waits for a running load and takes a finished one over; the state
// returns to idle.
void FinishBackgroundTextureLoad();

// Waits for a running load to end without taking it over.
void WaitForBackgroundTextureLoad();

BackgroundLoadState GetBackgroundTextureLoadState();
