#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "tests/support/fake_app_services.h"
#include "tests/support/recording_mode.h"

// An application over fake services and a fake clock, with two recording
// screens that log into the services' log.
class AppFixture : public ::testing::Test
{
protected:
    // Runs a frame 16 ms after the previous one.
    bool Step(uint32_t milliseconds = 16)
    {
        clock.now += milliseconds;
        return app.Frame();
    }

    // Log entries since the last call.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(services.log);
        return taken;
    }

    static bool Has(const std::vector<std::string>& log, const std::string& entry)
    {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }

    FakeAppServices services;
    FakeClock clock;
    Application app{services, clock};
    RecordingMode first{"first", services.log};
    RecordingMode second{"second", services.log};
};
