/*
 * Splits a server text at its first colon, checks the host label by label and the port digit by
 * digit, and returns an address only when both parts pass.
 */
#include "engine/net/server_address.h"

namespace {
constexpr size_t kMaxHostLength = 253;
constexpr size_t kMaxLabelLength = 63;
constexpr int kMaxPort = 65535;

// Plain ASCII ranges, so the locale has no influence.
bool IsLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsValidLabel(std::string_view label)
{
    if (label.empty() || label.size() > kMaxLabelLength)
        return false;
    if (label.front() == '-' || label.back() == '-')
        return false;
    for (const char c : label)
        if (!IsLetterOrDigit(c) && c != '-')
            return false;
    return true;
}

bool IsValidHost(std::string_view host)
{
    if (host.empty() || host.size() > kMaxHostLength)
        return false;
    for (size_t start = 0;;) {
        // At the last label `dot` is npos and substr stops at the end of the text. "a..b" and a
        // trailing dot both produce an empty label, which is refused.
        const size_t dot = host.find('.', start);
        if (!IsValidLabel(host.substr(start, dot - start)))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

// Decimal digits only, 1 to kMaxPort.
std::optional<int> ParsePort(std::string_view text)
{
    // Five digits reach at most 99999, so the sum cannot overflow an int. Leading zeros count
    // towards the five: "00080" is 80.
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    int port = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > kMaxPort)
        return std::nullopt;
    return port;
}
} // namespace

std::optional<ServerAddress> ParseServerAddress(std::string_view text)
{
    ServerAddress address;
    const size_t colon = text.find(':');
    const std::string_view host = text.substr(0, colon);
    if (!IsValidHost(host))
        return std::nullopt;
    address.host = host;
    // "host:" is refused rather than given the default port. In "a:1:2" the port text is "1:2",
    // which ParsePort rejects at the colon.
    if (colon != std::string_view::npos) {
        const std::optional<int> port = ParsePort(text.substr(colon + 1));
        if (!port)
            return std::nullopt;
        address.port = *port;
    }
    return address;
}
