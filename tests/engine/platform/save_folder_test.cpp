#include "engine/platform/save_folder.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

// Restores one environment variable when the test ends.
class ScopedEnv
{
public:
    explicit ScopedEnv(const char* name) : m_name(name)
    {
        const char* value = std::getenv(name);
        m_had = value != nullptr;
        if (m_had)
            m_value = value;
    }
    ~ScopedEnv()
    {
        if (m_had)
            setenv(m_name, m_value.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had = false;
    std::string m_value;
};

}  // namespace

TEST(SaveFolder, FollowsDataHomeAndFallsBackToHome)
{
    ScopedEnv dataHome("XDG_DATA_HOME");
    ScopedEnv home("HOME");
    setenv("HOME", "/home/player", 1);

    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(GetSaveFolder(), std::filesystem::path("/data/QVR/Kalverin"));

    // A relative value is not a data home.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(GetSaveFolder(), std::filesystem::path("/home/player/.local/share/QVR/Kalverin"));

    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(GetSaveFolder(), std::filesystem::path("/home/player/.local/share/QVR/Kalverin"));
}

TEST(SaveFolder, IsCreatedWithItsParents)
{
    ASSERT_TRUE(CreateSaveFolder());
    EXPECT_TRUE(std::filesystem::is_directory(GetSaveFolder()));
    EXPECT_TRUE(CreateSaveFolder());  // already there
}
