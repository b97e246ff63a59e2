#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/files/file_system.h"
#include "engine/platform/input_event.h"
#include "tests/support/fake_app_services.h"
#include "tests/support/recording_mode.h"
#include "tests/support/scoped_services.h"
#include "tests/support/scratch_folder.h"

// A screen's world without a window: a file system over a fresh "content"
// folder the test writes into before it starts the screen, and an application over fake services
// and a hand-moved clock. A recording screen stands in for the screen it leads to. Base: the test
// class beneath, such as one with a GL window.
template <class Base>
class ScreenFixtureOn : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        std::filesystem::create_directories(scratch.Path() / "content");
        CreateFileSystem();
        owned.Hold(g_fileSystem);
        app = new Application(services, clock);
        owned.Hold(app);
    }

    void TearDown() override
    {
        owned.Release();
        Base::TearDown();
    }

    void Write(const std::string& path, const std::string& bytes)
    {
        const std::filesystem::path file = scratch.Path() / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    void MountContent() { g_fileSystem->Mount((scratch.Path() / "content").string()); }

    // Mounts the content folder as written so far, then starts the screen
    // with a frame timer that counts from now.
    void Start(Mode& screen)
    {
        MountContent();
        app->SetMode(&screen, false);
        app->ResetFrameTimer();
        // Over another screen the switch takes a frame.
        if (app->GetPendingMode())
            Frame(1);
    }

    // Frames of frameMs each until milliseconds have passed.
    void Run(uint32_t milliseconds, uint32_t frameMs = 50)
    {
        for (uint32_t done = 0; done < milliseconds; done += frameMs)
            Frame(frameMs);
    }

    void Frame(uint32_t frameMs = 50)
    {
        clock.now += frameMs;
        app->Frame();
    }

    void Key(int gameKey)
    {
        app->OnInput(kEventKeyDown, gameKey);
        app->OnInput(kEventKeyUp, gameKey);
    }

    void Click()
    {
        app->OnInput(kEventLeftDown, 0);
        app->OnInput(kEventLeftUp, 0);
    }

    ScratchFolder scratch{"screen"};
    ScopedServices owned;
    FakeAppServices services;
    FakeClock clock;
    Application* app = nullptr;
    std::vector<std::string> log;
    RecordingMode next{"next", log};
};

using ScreenFixture = ScreenFixtureOn<testing::Test>;
