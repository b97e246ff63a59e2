#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/mode.h"
#include "engine/net/http_library.h"
#include "screens/ratings/mode_ratings.h"
#include "tests/support/fake_app_services.h"
#include "tests/support/scoped_services.h"
#include "tests/support/scratch_folder.h"

class GUIText;

// The score table over a small layout (controls without pictures at fixed
// places), a player whose best score of level 2-3 is 4321, and an
// application on fake services whose mouse and clock the test moves. The
// table asks the score service named when the screen is opened.
class RatingsTest : public testing::Test
{
protected:
    static constexpr int kOwnBest = 4321;

    void SetUp() override;
    void TearDown() override;

    // Loads the strings with "stat_server" set to `server` and shows the
    // table of that episode and level.
    void Open(const std::string& server, int episode = 2, int level = 3);
    // Runs frames until no request runs and the fades are over (at most
    // ten seconds).
    void WaitForTable();
    void Frames(int count);
    void Command(int id);
    void ClickAt(Vec2 position);

    // The texts of the table's rows, top first, then the own-score row.
    std::vector<const GUIText*> RowTexts() const;
    std::vector<std::u16string> RowStrings() const;

    ScratchFolder scratch{"ratings"};
    ScopedServices owned;
    FakeAppServices services;
    FakeClock clock;
    HttpLibrary library;
    Application* app = nullptr;
    ModeRatings ratings;
    Mode mapScreen;
    Mode levelScreen;
};
