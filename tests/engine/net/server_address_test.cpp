/*
 * Pins down which "host" and "host:port" texts ParseServerAddress takes and which it refuses by
 * returning an empty optional. Accepted hosts keep their spelling, and a missing port becomes 80.
 */
#include "engine/net/server_address.h"

#include <gtest/gtest.h>

#include <string>

TEST(ParseServerAddress, AcceptsHostsWithAnOptionalPort)
{
    struct Case
    {
        const char* in;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"127.0.0.1", "127.0.0.1", 80},
        {"127.0.0.1:8080", "127.0.0.1", 8080},
        {"localhost:1", "localhost", 1},
        {"scores.example-1.org:65535", "scores.example-1.org", 65535},
        {"A.b.C", "A.b.C", 80},
    };
    for (const Case& c : cases) {
        const std::optional<ServerAddress> address = ParseServerAddress(c.in);
        // The value is dereferenced next, so an empty result has to end the test here.
        ASSERT_TRUE(address.has_value()) << c.in;
        EXPECT_EQ(address->host, c.host);
        EXPECT_EQ(address->port, c.port);
    }
}

TEST(ParseServerAddress, RefusesAnythingElse)
{
    // 63 characters are the longest label accepted: one more "a" is refused below, while the last
    // check takes the label as it is.
    const std::string label63(63, 'a');
    // Ports must be plain digits from 1 to 65535, and leading zeros do not help: "host:000080" is
    // refused although its value is 80. The text with the zero byte needs its length of 6 spelled
    // out, or it would end at "host". Four labels of 63 with three dots make the 255 characters of
    // the last entry.
    const std::string refused[] = {
        "",
        "127.0.0.1/getscore",
        "host/",
        "ho st",
        " host",
        "host ",
        "127.0.0.1:80:81",
        "host:",
        ":80",
        "host:0",
        "host:65536",
        "host:+80",
        "host:80a",
        "host:000080",
        "user@host",
        "user:pass@host",
        "[::1]:80",
        "::1",
        "host?x=1",
        "host#x",
        "host\r\nX: y",
        std::string("host\0x", 6),
        "a..b",
        ".host",
        "host.",
        "-host",
        "host-",
        "h_st",
        "http://host",
        "h\xC3\xB6st",
        label63 + "a.org",
        label63 + "." + label63 + "." + label63 + "." + label63, // 255 characters
    };
    // PrintToString keeps control characters and the zero byte readable in a failure message.
    for (const std::string& text : refused)
        EXPECT_FALSE(ParseServerAddress(text).has_value()) << testing::PrintToString(text);
    EXPECT_TRUE(ParseServerAddress(label63 + ".org").has_value());
}
