#pragma once

#include <cstdlib>

#include "engine/net/http_library.h"
#include "tests/engine/net/score_server_process.h"
#include "tests/game/real_app_fixture.h"

// The real game with the local score service as its "stat_server".
class ScoreServiceGameTest : public RealAppTest
{
protected:
    void SetUp() override
    {
        setenv("no_proxy", "127.0.0.1", 1);
        ASSERT_TRUE(server.IsRunning());
        RealAppTest::SetUp();
    }

    void BeforeContent() override { UseScoreServer(server.GetAddress()); }

    HttpLibrary http;
    ScoreServerProcess server;
};
