/*
 * Takes score posts through their whole life: a signed request path is built, sent on a background
 * thread, counted and joined. The fixture's tests use real sockets, one against a score service
 * process and one against a port that stays silent. The plain tests hand the poster a sender
 * function instead, which needs no network and can watch the cancel flag or the path it is given.
 * Finished() also counts posts that failed or were cancelled, while Answered() does not.
 */
#include "world/level_end/score_post.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <memory>
#include <string>

#include "engine/net/http_library.h"
#include "engine/net/http_request.h"
#include "tests/engine/net/score_server_process.h"

namespace {
// A loopback port that takes connections and never answers.
class SilentServer
{
public:
    // Port 0 in the zeroed address lets the system pick a free one, which getsockname() reads
    // back. If a step fails, m_port stays 0, so a test must check Port() first.
    SilentServer() : m_socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            listen(m_socket, 4) == 0 &&
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(m_socket); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }
    int Port() const { return m_port; }

private:
    int m_socket;
    int m_port = 0;
};

class ScorePostTest : public testing::Test
{
protected:
    void SetUp() override { setenv("no_proxy", "127.0.0.1", 1); }

    HttpLibrary library;
};

// Lets the posts run to their end (bounded), then joins them.
void FinishPosts(ScorePoster& poster)
{
    // The wait comes before JoinAll() because joining cancels a post that is still running.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (poster.Finished() < poster.Started() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    poster.JoinAll();
}

std::string Fetch(const std::string& server, const std::string& path)
{
    std::unique_ptr<char[]> reply;
    const size_t count = HttpRequest(false, server, path, reply);
    // A count of 0 means no reply; otherwise the last counted byte is left out of the text.
    return count ? std::string(reply.get(), count - 1) : std::string("<no reply>");
}
} // namespace

TEST_F(ScorePostTest, ASignedPostIsStoredByTheScoreService)
{
    ScoreServerProcess server;
    ASSERT_TRUE(server.IsRunning());
    ScorePoster poster;
    const std::string name = "Zo\xC3\xAB & J=%";
    ASSERT_TRUE(poster.Post({server.GetAddress(), name, 9120, 2, 3, 40000}));
    ASSERT_TRUE(poster.Post({server.GetAddress(), "Mallory", 15000, 2, 3, 15000}));
    FinishPosts(poster);
    EXPECT_EQ(poster.Started(), 2);
    EXPECT_EQ(poster.Finished(), 2);
    EXPECT_EQ(poster.Answered(), 2);

    // The post's 2 and 3 are written one after the other, so its level is 23.
    const std::string table = Fetch(server.GetAddress(), "/getscore?level=23");
    EXPECT_NE(table.find("score=\"9120\""), std::string::npos) << table;
    // Both posts carry a good signature; a changed score breaks it.
    EXPECT_NE(table.find("score=\"15000\""), std::string::npos) << table;
    // Rebuilds the second post's path with its signature, then swaps the 11 characters of its
    // score for as many others. The signature now belongs to another score, so the service answers
    // 403.
    std::string tampered = ScorePoster::RequestPath({"", "Mallory", 15000, 2, 3, 15000});
    tampered.replace(tampered.find("score=15000"), 11, "score=14999");
    int status = 0;
    std::unique_ptr<char[]> reply;
    HttpRequest(false, server.GetAddress(), tampered, reply, HttpLimits(), &status);
    EXPECT_EQ(status, 403);
}

TEST_F(ScorePostTest, APostToAServiceThatNeverAnswersIsCancelledAtTheJoin)
{
    SilentServer silent;
    ASSERT_NE(silent.Port(), 0);
    ScorePoster poster;
    ASSERT_TRUE(poster.Post({silent.Address(), "Ann", 5000, 1, 1, 5000}));
    EXPECT_EQ(poster.Started(), 1);
    poster.JoinAll();
    EXPECT_EQ(poster.Finished(), 1);
    EXPECT_EQ(poster.Answered(), 0);
}

TEST(ScorePosterTest, TheDestructorCancelsAndJoinsARunningPost)
{
    std::atomic<bool> sawCancel{false};
    std::atomic<bool> ended{false};
    auto poster = std::make_unique<ScorePoster>(
        [&](const std::string&, const std::string&, const std::atomic<bool>& cancel) {
            // The limit turns a cancel that never comes into a failed sawCancel check instead of a
            // hang.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!cancel && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawCancel = cancel.load();
            ended = true;
            return false;
        });
    ASSERT_TRUE(poster->Post({"scores.test", "Ann", 5000, 1, 1, 5000}));
    EXPECT_FALSE(ended);
    poster.reset();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(sawCancel);
}

TEST(ScorePosterTest, TheRequestIsACopyAndItsNameCannotChangeTheQuery)
{
    // Declared before the poster, so it outlives the sending thread, and read only after
    // JoinAll(), so it needs no lock.
    std::string seen;
    ScorePoster poster(
        [&seen](const std::string&, const std::string& path, const std::atomic<bool>&) {
            seen = path;
            return false;
        });
    ScorePost post{"scores.test:8080", "a&score=1 %\xC3\xA9", 7000, 4, 10, 90000};
    ASSERT_TRUE(poster.Post(post));
    post.nameUtf8 = "changed";
    post.level = 1;
    poster.JoinAll();
    EXPECT_EQ(seen.substr(0, seen.find("&sgn=")),
              "/setscore?score=7000&level=410&name=a%26score%3D1+%25%C3%A9&total=90000");
    EXPECT_EQ(seen.size() - seen.find("&sgn=") - 5, 32u);
    EXPECT_EQ(poster.Finished(), 1);
    EXPECT_EQ(poster.Answered(), 0);
    // An empty server or one with a slash is refused before anything starts, so Started() stays at
    // 1.
    EXPECT_FALSE(poster.Post({"", "Ann", 1000, 1, 1, 0}));
    EXPECT_FALSE(poster.Post({"host/x", "Ann", 1000, 1, 1, 0}));
    EXPECT_EQ(poster.Started(), 1);
}
