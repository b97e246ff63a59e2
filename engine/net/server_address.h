#pragma once

#include <optional>
#include <string>
#include <string_view>

// A score server named as "host" or "host:port": a host name or dotted
// address (labels of letters, digits and inner hyphens) and a port 1-65535,
// 80 when none is given.
struct ServerAddress
{
    std::string host;
    int port = 80;
};

// Nothing for any other text (a path, a blank, a second colon, user
// information, an empty host or port...).
std::optional<ServerAddress> ParseServerAddress(std::string_view text);
