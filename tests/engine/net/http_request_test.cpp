/*
 * Runs real HTTP requests against a score server started as a separate process, covering score
 * posts, tables, error pages, limits and refused input. Request wraps HttpRequest and gathers its
 * count, status and bytes in a Reply, whose Body gives the text to compare. Failure shows as a
 * count of 0 and a cleared buffer, whereas an error page from the server is still a reply.
 * Requests work only while an HttpLibrary object exists, so the fixture holds one for each test.
 * Servers started with a fault argument misbehave in one chosen way.
 */
#include "engine/net/http_request.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/net/http_library.h"
#include "engine/net/score_requests.h"
#include "engine/net/url_encoding.h"
#include "tests/engine/net/score_server_process.h"

namespace {
const HttpLimits kTestLimits{std::chrono::milliseconds(3000), std::chrono::milliseconds(10000),
                             size_t(1) << 20};
const char kEmptyTable[] = "<root>\n</root>\n";

// The count includes the terminating NUL, so a body of 15 characters has a count of 16.
struct Reply
{
    size_t count = 0;
    int status = -1;
    std::unique_ptr<char[]> bytes;

    // The body without its NUL; checks that the NUL is there.
    std::string Body() const
    {
        // The count is tested first because bytes[count - 1] would index far outside the buffer at
        // 0. The placeholder text makes a failed request differ from the expected bodies.
        if (count == 0 || !bytes || bytes[count - 1] != '\0')
            return "<no reply>";
        return std::string(bytes.get(), count - 1);
    }
};

Reply Request(const std::string& server, const std::string& path,
              const HttpLimits& limits = kTestLimits, bool post = false)
{
    Reply reply;
    reply.bytes.reset(new char[1]); // must be replaced or cleared
    reply.count = HttpRequest(post, server, path, reply.bytes, limits, &reply.status);
    return reply;
}

// A loopback port that nothing listens on.
int DeadPort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0, so bind lets the system pick a free one and getsockname reads it back. The
    // socket never listens, and closing it leaves a port where a connection is refused.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

class HttpRequestTest : public testing::Test
{
protected:
    // Keeps a proxy configured in the environment from taking the loopback requests; the final 1
    // overwrites an existing value.
    void SetUp() override { setenv("no_proxy", "127.0.0.1", 1); }

    HttpLibrary library;
};
} // namespace

TEST_F(HttpRequestTest, ScorePostsAndTablesRoundTripThroughTheScoreService)
{
    ScoreServerProcess server;
    ASSERT_TRUE(server.IsRunning());
    // The two-byte UTF-8 letter, spaces, &, / and % all have to survive URL encoding and come back
    // in the tables.
    const std::string zoe = "Zo\xC3\xAB & J/%";
    const std::string ann = "Ann Lee";
    // Posts 9000, 12000 and 8000 for one name on the same level should leave only the best, 12000.
    // The last post is for another level, so it raises that player's total to 20000 but leaves the
    // 15000 in the first table alone.
    for (const auto& [score, episode, level, name, total] :
         {std::tuple(9000, 1, 10, zoe, 9000), std::tuple(12000, 1, 10, zoe, 12000),
          std::tuple(8000, 1, 10, zoe, 12000), std::tuple(15000, 1, 10, ann, 15000),
          std::tuple(5000, 2, 3, ann, 20000)}) {
        const Reply posted =
            Request(server.GetAddress(), ScorePostPath(score, episode, level, name, total));
        EXPECT_EQ(posted.status, 200) << posted.Body();
    }

    // A post whose score was changed after signing, and one with a made-up signature.
    std::string forged = ScorePostPath(1000, 1, 10, "Mallory", 1000);
    // Both texts are 10 characters long, so only the score changes and the signature still belongs
    // to 1000.
    forged.replace(forged.find("score=1000"), 10, "score=9999");
    EXPECT_EQ(Request(server.GetAddress(), forged).status, 403);
    EXPECT_EQ(
        Request(server.GetAddress(), "/setscore?score=1&level=11&name=M&total=1&sgn=00").status,
        403);

    const std::string levelTable =
        "<root>\n  <user name=\"Ann+Lee\" score=\"15000\"/>\n  <user name=\"" + UrlEncode(zoe) +
        "\" score=\"12000\"/>\n</root>\n";
    // All the posts were made moments ago, so the daily, weekly and all-time tables agree.
    for (ScorePeriod period : {ScorePeriod::Daily, ScorePeriod::Weekly, ScorePeriod::AllTime}) {
        const Reply table = Request(server.GetAddress(), ScoreTablePath(period, false, 1, 10));
        EXPECT_EQ(table.Body(), levelTable);
        EXPECT_EQ(table.count, levelTable.size() + 1);
    }
    EXPECT_EQ(
        Request(server.GetAddress(), ScoreTablePath(ScorePeriod::AllTime, true, 1, 10)).Body(),
        "<root>\n  <user name=\"Ann+Lee\" score=\"20000\"/>\n  <user name=\"" + UrlEncode(zoe) +
            "\" score=\"12000\"/>\n</root>\n");
    EXPECT_EQ(Request(server.GetAddress(), ScoreTablePath(ScorePeriod::Daily, false, 4, 10)).Body(),
              kEmptyTable);
}

TEST_F(HttpRequestTest, SendsTheRequestLineAndTheFormContentType)
{
    ScoreServerProcess server;
    ASSERT_TRUE(server.IsRunning());
    const std::string contentType =
        "\nContent-Type: application/x-www-form-urlencoded; charset=\"utf-8\"\n";

    const std::string get = Request(server.GetAddress(), "/echo?x=1").Body();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(get.rfind("GET /echo?x=1 HTTP/1.1\n", 0), 0u) << get;
    EXPECT_NE(get.find(contentType), std::string::npos) << get;
    EXPECT_EQ(get.find("User-Agent"), std::string::npos) << get;

    const std::string post = Request(server.GetAddress(), "/echo", kTestLimits, true).Body();
    EXPECT_EQ(post.rfind("POST /echo HTTP/1.1\n", 0), 0u) << post;
    EXPECT_NE(post.find(contentType), std::string::npos) << post;
}

TEST_F(HttpRequestTest, ErrorPagesAreRepliesAndEmptyBodiesAreNot)
{
    {
        ScoreServerProcess server;
        ASSERT_TRUE(server.IsRunning());
        const Reply missing = Request(server.GetAddress(), "/nothing-here");
        EXPECT_EQ(missing.Body(), "not found\n");
        EXPECT_EQ(missing.status, 404);
    }
    {
        ScoreServerProcess server({"--fault", "error500"});
        ASSERT_TRUE(server.IsRunning());
        const Reply failed = Request(server.GetAddress(), "/getscore?level=all");
        EXPECT_EQ(failed.Body(), "internal error\n");
        EXPECT_EQ(failed.status, 500);
    }
    {
        ScoreServerProcess server({"--fault", "empty"});
        ASSERT_TRUE(server.IsRunning());
        // A reply without a body counts as no reply: the buffer that Request put in place has to
        // be cleared.
        const Reply empty = Request(server.GetAddress(), "/getscore?level=all");
        EXPECT_EQ(empty.count, 0u);
        EXPECT_EQ(empty.bytes, nullptr);
    }
}

TEST_F(HttpRequestTest, AReplyInPiecesArrivesWhole)
{
    ScoreServerProcess server({"--fault", "pieces"});
    ASSERT_TRUE(server.IsRunning());
    const Reply reply = Request(server.GetAddress(), "/getscore?level=all");
    EXPECT_EQ(reply.Body(), kEmptyTable);
    // sizeof counts the literal's NUL, just as the reply count does.
    EXPECT_EQ(reply.count, sizeof(kEmptyTable));
}

TEST_F(HttpRequestTest, FailsOnADeadPortAndWithinTheTimeOutOnASilentServer)
{
    const Reply refused = Request("127.0.0.1:" + std::to_string(DeadPort()), "/getscore?level=all");
    EXPECT_EQ(refused.count, 0u);
    EXPECT_EQ(refused.bytes, nullptr);

    // The server holds its reply back far longer than the time-out, then
    // answers: only a working time-out makes the request fail.
    ScoreServerProcess server({"--fault", "stall"});
    ASSERT_TRUE(server.IsRunning());
    const HttpLimits shortLimits{std::chrono::milliseconds(1000), std::chrono::milliseconds(300),
                                 size_t(1) << 20};
    const Reply stalled = Request(server.GetAddress(), "/getscore?level=all", shortLimits);
    EXPECT_EQ(stalled.count, 0u);
    EXPECT_EQ(stalled.bytes, nullptr);
}

TEST_F(HttpRequestTest, ACancelledRequestGivesUpEvenOnAWorkingServer)
{
    ScoreServerProcess server;
    ASSERT_TRUE(server.IsRunning());
    std::atomic<bool> cancel{false};
    HttpLimits limits = kTestLimits;
    // Limits hold a pointer to the flag, so setting it later affects the next request without
    // touching limits again.
    limits.cancel = &cancel;
    EXPECT_EQ(Request(server.GetAddress(), "/getscore?level=all", limits).Body(), kEmptyTable);
    cancel = true;
    const Reply cancelled = Request(server.GetAddress(), "/getscore?level=all", limits);
    EXPECT_EQ(cancelled.count, 0u);
    EXPECT_EQ(cancelled.bytes, nullptr);
}

TEST_F(HttpRequestTest, RepliesOverTheSizeLimitFail)
{
    {
        ScoreServerProcess server({"--fault", "oversized"});
        ASSERT_TRUE(server.IsRunning());
        // Default limits are used here, so the oversized reply has to exceed the built-in maximum
        // rather than the one in kTestLimits.
        const Reply oversized = Request(server.GetAddress(), "/getscore?level=all", HttpLimits());
        EXPECT_EQ(oversized.count, 0u);
        EXPECT_EQ(oversized.bytes, nullptr);
    }
    ScoreServerProcess server;
    ASSERT_TRUE(server.IsRunning());
    HttpLimits limits = kTestLimits;
    // The limit covers the body without its NUL: 15 bytes pass a limit of 15 and fail one of 14.
    limits.maxReplyBytes = std::strlen(kEmptyTable);
    EXPECT_EQ(Request(server.GetAddress(), "/getscore?level=all", limits).Body(), kEmptyTable);
    limits.maxReplyBytes -= 1;
    EXPECT_EQ(Request(server.GetAddress(), "/getscore?level=all", limits).count, 0u);
}

TEST_F(HttpRequestTest, RefusesBadServerTextsAndPaths)
{
    ScoreServerProcess server;
    ASSERT_TRUE(server.IsRunning());
    const std::string address = server.GetAddress();
    const std::string port = std::to_string(server.GetPort());
    // Shows that the plain address works, so the failures below come from the altered texts and
    // not from a dead server.
    ASSERT_EQ(Request(address, "/echo").status, 200);

    // Each would reach the live server if it were let through.
    for (const std::string& bad :
         {address + "/echo", address + "/", "127.0.0.1 :" + port, " " + address,
          address + ":" + port, "user@" + address, "127.0.0.1:" + port + "#",
          "127.0.0.1:" + port + "?x", "http://" + address}) {
        const Reply reply = Request(bad, "/echo");
        EXPECT_EQ(reply.count, 0u) << bad;
        EXPECT_EQ(reply.bytes, nullptr) << bad;
    }
    // A path has to start with a slash and may not hold spaces, line breaks, a fragment or raw
    // non-ASCII bytes. A line break let through would end the request line and add a header of the
    // caller's choosing.
    for (const char* bad :
         {"", "echo", "/echo x", "/echo\r\nX-Injected: 1", "/echo#x", "/\xC3\xA9"})
        EXPECT_EQ(Request(address, bad).count, 0u) << testing::PrintToString(bad);
}

// Uses no fixture, because the fixture's library member would already be set up. For the same
// reason the test sets no_proxy itself.
TEST(HttpLibraryTest, RequestsAreSentOnlyWhileTheLibraryIsSetUp)
{
    setenv("no_proxy", "127.0.0.1", 1);
    ScoreServerProcess server;
    ASSERT_TRUE(server.IsRunning());
    EXPECT_FALSE(HttpLibrary::IsReady());
    EXPECT_EQ(Request(server.GetAddress(), "/echo").count, 0u)
        << "the request set the library up itself";
    {
        // The library is ready only within this block; leaving it destroys the object and ends
        // readiness.
        HttpLibrary library;
        EXPECT_TRUE(HttpLibrary::IsReady());
        EXPECT_EQ(Request(server.GetAddress(), "/echo").status, 200);
    }
    EXPECT_FALSE(HttpLibrary::IsReady());
}
