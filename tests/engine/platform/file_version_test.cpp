/*
 * Checks that commas in a version become dots and that the text is cut to seven characters, even
 * inside a number: "10,20,30,40" ends as "10.20.3".
 */
#include "engine/platform/file_version.h"

#include <gtest/gtest.h>

#include "build_config.h"

TEST(FileVersion, ShortensToSevenCharactersWithDots)
{
    struct Case
    {
        const char* version;
        const char* shortened;
    };
    const Case cases[] = {
        {"1,2,3,4", "1.2.3.4"},
        {"10,20,30,40", "10.20.3"},
        {"1,0", "1.0"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenFileVersion(c.version), c.shortened) << c.version;
    EXPECT_EQ(GetFileVersionString(), ShortenFileVersion(KALVERIN_FILE_VERSION));
    EXPECT_EQ(GetFileVersionString().find(','), std::string::npos);
}
