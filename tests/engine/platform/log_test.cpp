/*
 * Checks the text and priority of log lines written before SDL starts, while it runs and after it
 * has quit. A LogCapture collects the lines, which are then compared in the order they were
 * written.
 */
#include "engine/platform/log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

namespace {

// SDL_Quit resets the priorities of SDL's log categories; the game's lines
// must still be shown after it, as before SDL starts.
TEST(LogTest, LinesCarryTheirCategoryAndPriorityBeforeDuringAndAfterSdl)
{
    // Has to exist before the first line is logged, or that line would be missing from the four.
    LogCapture log;
    LogMissing(LogCategory::Files, "content.pak", "Not a zip archive");
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    LogMissing(LogCategory::Fonts, "font1.font", "glyph table cut short");
    SDL_Quit();
    LogError(LogCategory::Start, "Could not create the window: no display");
    LogWarning(LogCategory::Saves, "Settings.sav could not be written");
    const std::vector<LogCapture::Line> lines = log.Lines();
    // The checks below index the lines, so a wrong count must stop the test.
    ASSERT_EQ(lines.size(), 4u) << log.Text();
    // LogMissing joins category, file name and reason and adds the closing words itself.
    EXPECT_EQ(lines[0].text, "files: content.pak: Not a zip archive; treated as missing");
    EXPECT_EQ(lines[0].priority, SDL_LOG_PRIORITY_WARN);
    EXPECT_EQ(lines[1].text, "fonts: font1.font: glyph table cut short; treated as missing");
    EXPECT_EQ(lines[2].text, "start: Could not create the window: no display");
    EXPECT_EQ(lines[2].priority, SDL_LOG_PRIORITY_ERROR);
    EXPECT_EQ(lines[3].text, "saves: Settings.sav could not be written");
    EXPECT_EQ(lines[3].priority, SDL_LOG_PRIORITY_WARN);
}

} // namespace
