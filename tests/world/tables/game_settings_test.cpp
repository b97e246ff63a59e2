/*
 * Writes a settings file, lets CreateGameSettings read it and compares the resulting object with
 * the expected values. Those start from the defaults and change just what the file sets. Both the
 * maker and the checks work through the global g_gameSettings, which has to be empty again after
 * each test. One setting, the frame rate display, goes to the application instead, so an
 * Application exists before the settings are read.
 */
#include <clocale>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "tests/support/fake_app_services.h"
#include "tests/world/tables/table_fixture.h"
#include "world/tables/game_settings.h"

namespace {

struct SettingsCase
{
    const char* label;
    std::optional<std::string> file; // none: no "game_settings" at all
    GameSettingsValues expected;
    bool frameRateShown = false;
};

GameSettingsValues With(void (*change)(GameSettingsValues&))
{
    GameSettingsValues values;
    change(values);
    return values;
}

std::string Settings(const std::string& elements)
{
    return "<GameSettings>" + elements + "</GameSettings>";
}

class GameSettingsTest : public TableFixture
{
protected:
    void Load(const SettingsCase& c)
    {
        if (c.file)
            Write("game_settings.xml", *c.file);
        Mount();
        CreateGameSettings();
    }

    void TearDown() override
    {
        // Deleting also clears the global, so a test that has already deleted the object leaves
        // null here, and deleting null does nothing.
        delete g_gameSettings;
        TableFixture::TearDown();
    }

    FakeAppServices services;
    FakeClock clock;
    // Declared last because it is built from the two members above; it is also destroyed before
    // them.
    Application app{services, clock};
};

void ExpectValues(const GameSettingsValues& actual, const GameSettingsValues& expected,
                  const char* label)
{
    SCOPED_TRACE(label);
    EXPECT_FLOAT_EQ(actual.shadowOffset.x, expected.shadowOffset.x);
    EXPECT_FLOAT_EQ(actual.shadowOffset.y, expected.shadowOffset.y);
    EXPECT_EQ(actual.shadowAlpha, expected.shadowAlpha);
    EXPECT_FLOAT_EQ(actual.shadowSize, expected.shadowSize);
    EXPECT_FLOAT_EQ(actual.flySpeed, expected.flySpeed);
    EXPECT_FLOAT_EQ(actual.workerOffset, expected.workerOffset);
    EXPECT_EQ(actual.showResLost, expected.showResLost);
    EXPECT_EQ(actual.birdLife, expected.birdLife);
}

// A wrong root or a broken document leaves every default, even though shadowAlpha stands before
// the break. Names are case-sensitive, a repeated element overwrites the earlier one, and
// shadowSize is a percentage: 50 gives 0.5 and 150 gives 1.5.
const SettingsCase kCases[] = {
    {"NoFile", std::nullopt, {}},
    {"WrongRoot", "<Settings><shadowAlpha value=\"5\"/></Settings>", {}},
    {"Malformed", "<GameSettings><shadowAlpha value=\"5\"", {}},
    {"HalfShadow", Settings("<shadowSize value=\"50\"/>"),
     With([](auto& v) { v.shadowSize = 0.5f; })},
    {"OneOffset", Settings("<shadowOffset value=\"7\"/>"), With([](auto& v) {
         // A single number is taken as x, and y becomes 0.
         v.shadowOffset = {7.0f, 0.0f};
     })},
    {"NoValue", Settings("<birdLife/><shadowSize/><showResLost/>"), With([](auto& v) {
         // An element without a value reads as 0 and does not keep the default.
         v.birdLife = 0;
         v.shadowSize = 0.0f;
     })},
    {"FrameRateOnly", Settings("<showFPS value=\"1\"/>"), {}, true},
    {"WrongCase", Settings("<ShadowAlpha value=\"3\"/><birdlife value=\"9\"/>"), {}},
    {"LastWins", Settings("<flySpeed value=\"10\"/><flySpeed value=\"40.5\"/>"),
     With([](auto& v) { v.flySpeed = 40.5f; })},
    {"EveryKey",
     Settings("<shadowOffset value=\"1.5,2\"/><shadowAlpha value=\"0\"/><shadowSize value=\"150\"/>"
              "<flySpeed value=\"30\"/><workerOffset value=\"4\"/><showResLost value=\"2\"/>"
              "<birdLife value=\"3\"/><unknown value=\"1\"/>"),
     With([](auto& v) {
         v.shadowOffset = {1.5f, 2.0f};
         v.shadowAlpha = 0;
         v.shadowSize = 1.5f;
         v.flySpeed = 30.0f;
         v.workerOffset = 4.0f;
         v.showResLost = true;
         v.birdLife = 3;
     })},
};

class GameSettingsFileTest : public GameSettingsTest,
                             public testing::WithParamInterface<SettingsCase>
{};

TEST_P(GameSettingsFileTest, ReadsTheFileOverTheDefaults)
{
    const SettingsCase& c = GetParam();
    Load(c);
    ASSERT_NE(g_gameSettings, nullptr);
    ExpectValues(*g_gameSettings, c.expected, c.label);
    EXPECT_EQ(app.IsFrameRateShown(), c.frameRateShown);
}

INSTANTIATE_TEST_SUITE_P(Files, GameSettingsFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SettingsCase>& test) {
                             return std::string(test.param.label);
                         });

TEST_F(GameSettingsTest, NumbersReadWithADecimalPointUnderACommaLocale)
{
    // Copied, because a later setlocale call may overwrite the string it returns.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    // A reader that followed this locale would expect a comma as decimal sign and stop at the
    // point, giving 12 for 12.75.
    Load({"comma", Settings("<shadowOffset value=\"2.5,-1.25\"/><flySpeed value=\"12.75\"/>"), {}});
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_FLOAT_EQ(g_gameSettings->shadowOffset.x, 2.5f);
    EXPECT_FLOAT_EQ(g_gameSettings->shadowOffset.y, -1.25f);
    EXPECT_FLOAT_EQ(g_gameSettings->flySpeed, 12.75f);
}

TEST_F(GameSettingsTest, MakerKeepsTheFirstObjectAndTheDestructorClearsThePointer)
{
    Load({"maker", Settings("<birdLife value=\"4\"/>"), {}});
    GameSettings* first = g_gameSettings;
    EXPECT_EQ(CreateGameSettings(), first);
    EXPECT_EQ(first->birdLife, 4);
    delete first;
    EXPECT_EQ(g_gameSettings, nullptr);
}

} // namespace
