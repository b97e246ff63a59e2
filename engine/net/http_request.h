#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string_view>

// Bounds of one request. Tests shorten them.
struct HttpLimits
{
    std::chrono::milliseconds connectTimeout{15000};
    std::chrono::milliseconds totalTimeout{30000};
    size_t maxReplyBytes = size_t(1) << 20;
    // When set, the request gives up soon after the flag turns true.
    const std::atomic<bool>* cancel = nullptr;
};

// One plain-HTTP request (GET, or POST with an empty body) for `path` (with
// its query) to `server` ("host" or "host:port", see ServerAddress). On
// success `reply` holds the body's bytes and one NUL, and the result is the
// byte count plus one; an HTTP error page counts as a reply. The result is 0
// and `reply` null for an empty body, a server text or path that is refused,
// a failed connection, a time-out, a body over the size limit, or when no
// HttpLibrary exists. `status`, when given, receives the HTTP status (0
// without a reply).
// Blocks until done; meant for worker threads.
size_t HttpRequest(bool post, std::string_view server, std::string_view path,
                   std::unique_ptr<char[]>& reply, const HttpLimits& limits = HttpLimits(),
                   int* status = nullptr);
