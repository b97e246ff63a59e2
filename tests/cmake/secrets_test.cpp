/*
 * Checks how the secrets module picks its values by running real CMake configures of a tiny
 * project. SetUp writes that project, whose script includes the module and writes both values to a
 * file in the build folder. Configure runs it through the shell and reads the file back. The tests
 * then compare values between build folders, or with values given on the command line.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/score_signature.h"
#include "tests/support/scratch_folder.h"

namespace {

// The two secrets one configure of a small project over the module left in
// its cache.
struct Secrets
{
    // The first line of secrets.txt; the template is the second, so the order in the script and in
    // Configure must agree.
    std::string password;
    std::string signTemplate;
};

class SecretsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_scratch.Path() / "source");
        // The temporary stream closes at the end of the statement, so the script is complete
        // before CMake reads it. NONE spares the probe the search for a compiler.
        std::ofstream(m_scratch.Path() / "source" / "CMakeLists.txt")
            << "cmake_minimum_required(VERSION 3.25)\n"
               "project(probe NONE)\n"
               "include(" KALVERIN_SECRETS_MODULE ")\n"
               "file(WRITE ${CMAKE_BINARY_DIR}/secrets.txt\n"
               "     \"${KALVERIN_PACKAGE_PASSWORD}\\n${KALVERIN_SCORE_SIGN_TEMPLATE}\\n\")\n";
    }

    // Configures the build folder `build` with the extra arguments; the
    // output goes to a file, since it may name the values.
    Secrets Configure(const std::string& build, const std::string& arguments = "")
    {
        const std::filesystem::path folder = m_scratch.Path() / build;
        // Quotes keep paths with spaces whole. The extra arguments go in bare, so the shell can
        // split them and the caller quotes what needs it.
        const std::string command = std::string("'") + KALVERIN_CMAKE + "' -S '" +
                                    (m_scratch.Path() / "source").string() + "' -B '" +
                                    folder.string() + "' " + arguments + " > '" +
                                    (m_scratch.Path() / "configure.log").string() + "' 2>&1";
        // The message names only the folder, since the command line may carry the values.
        EXPECT_EQ(std::system(command.c_str()), 0) << "configure of " << build;
        std::ifstream file(folder / "secrets.txt");
        // Both strings stay empty when no file was written, and the tests' own checks then fail as
        // well.
        Secrets secrets;
        std::getline(file, secrets.password);
        std::getline(file, secrets.signTemplate);
        return secrets;
    }

    // GoogleTest builds a new fixture for each test, so no cache passes from one test to another.
    ScratchFolder m_scratch{"secrets"};
};

// Compared without printing: a failure must not show a secret.
TEST_F(SecretsTest, EachBuildDrawsItsOwnAndKeepsThem)
{
    const Secrets first = Configure("one");
    const Secrets second = Configure("two");
    EXPECT_EQ(first.password.size(), 35u);
    EXPECT_TRUE(IsValidScoreSignTemplate(first.signTemplate));
    EXPECT_TRUE(IsValidScoreSignTemplate(second.signTemplate));
    EXPECT_FALSE(first.password == second.password) << "two builds drew the same password";
    EXPECT_FALSE(first.signTemplate == second.signTemplate) << "two builds drew the same template";

    // The same folder again: its cache already holds the values, and they must win over a new
    // draw.
    const Secrets again = Configure("one");
    EXPECT_TRUE(again.password == first.password) << "a second configure changed the password";
    EXPECT_TRUE(again.signTemplate == first.signTemplate)
        << "a second configure changed the template";
}

TEST_F(SecretsTest, GivenValuesAreUsedAsTheyStand)
{
    const Secrets given = Configure("given", "-DKALVERIN_PACKAGE_PASSWORD=pw-given "
                                             "'-DKALVERIN_SCORE_SIGN_TEMPLATE=a%sb%dc%dd%de'");
    // These values are made up for the test, so a plain comparison that prints them is fine.
    EXPECT_EQ(given.password, "pw-given");
    EXPECT_EQ(given.signTemplate, "a%sb%dc%dd%de");
}

} // namespace
