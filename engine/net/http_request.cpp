/*
 * Runs one blocking HTTP exchange through libcurl. HttpRequest checks the server text, the path
 * and the library state first, then builds the URL, sets the options and performs the transfer.
 * While it runs, libcurl hands body bytes to AppendReply, which collects them in a ReplySink, and
 * may poll CheckCancel. Only a completed transfer with a non-empty body is copied out to the
 * caller; other outcomes end as a result of 0.
 */
#include "engine/net/http_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "engine/net/http_library.h"
#include "engine/net/server_address.h"

namespace {
constexpr char kContentType[] =
    "Content-Type: application/x-www-form-urlencoded; charset=\"utf-8\"";

// The body so far and its upper bound. bytes.size() never exceeds `limit`, which AppendReply
// relies on.
struct ReplySink
{
    std::string bytes;
    size_t limit;
};

size_t AppendReply(char* data, size_t size, size_t count, void* user)
{
    ReplySink& sink = *static_cast<ReplySink*>(user);
    const size_t length = size * count;
    // Compared by subtraction, which cannot wrap since the stored size is within the limit. With a
    // limit of 10 and 8 bytes stored, a piece of 3 is refused and a piece of 2 still fits.
    if (length > sink.limit - sink.bytes.size())
        return 0; // aborts the transfer
    sink.bytes.append(data, length);
    return length;
}

// A request path: "/" first, then printable ASCII only (the caller
// percent-encodes everything else), so it cannot break the request line.
bool IsValidPath(std::string_view path)
{
    if (path.empty() || path.front() != '/')
        return false;
    // Bytes above 127 fail whether char is signed (negative, so below the blank) or unsigned
    // (above '~'). A '#' is refused because it would begin a fragment.
    for (const char c : path)
        if (c <= ' ' || c > '~' || c == '#')
            return false;
    return true;
}

struct UrlDeleter
{
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

struct EasyDeleter
{
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

struct HeaderListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

// The URL from its parts, so that no part of the host text can reach the
// port or the path.
UrlHandle BuildUrl(const ServerAddress& address, std::string_view path)
{
    UrlHandle url(curl_url());
    if (!url)
        return nullptr;
    // Split at the first '?': "/getscore?level=all" gives the path "/getscore" and the query
    // "level=all". Without one, substr takes the whole text and no query is set. Later question
    // marks stay in the query.
    const size_t question = path.find('?');
    const std::string pathPart(path.substr(0, question));
    const std::string port = std::to_string(address.port);
    // libcurl copies each part, so the local strings need not outlive this function. The flags are
    // 0, so it is not asked to percent-encode anything.
    bool ok = curl_url_set(url.get(), CURLUPART_SCHEME, "http", 0) == CURLUE_OK &&
              curl_url_set(url.get(), CURLUPART_HOST, address.host.c_str(), 0) == CURLUE_OK &&
              curl_url_set(url.get(), CURLUPART_PORT, port.c_str(), 0) == CURLUE_OK &&
              curl_url_set(url.get(), CURLUPART_PATH, pathPart.c_str(), 0) == CURLUE_OK;
    if (ok && question != std::string_view::npos) {
        const std::string query(path.substr(question + 1));
        ok = curl_url_set(url.get(), CURLUPART_QUERY, query.c_str(), 0) == CURLUE_OK;
    }
    return ok ? std::move(url) : nullptr;
}

// Milliseconds for libcurl, where 0 would mean "no limit".
int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero result makes libcurl abort the transfer, which HttpRequest then reports as 0.
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

long TimeoutMs(std::chrono::milliseconds timeout)
{
    // A limit of 0 ms becomes 1 ms.
    return std::max<long>(1, static_cast<long>(timeout.count()));
}

// Stops at the first option libcurl rejects, so no request runs with part of its limits missing.
// The URL, header list and sink are passed by pointer and must outlive the transfer. Redirects are
// not followed: the redirect response itself is the reply. NOSIGNAL keeps libcurl from using
// signals for time-outs, which does not suit worker threads.
bool SetOptions(CURL* easy, bool post, CURLU* url, curl_slist* headers, ReplySink& sink,
                const HttpLimits& limits)
{
    bool ok =
        curl_easy_setopt(easy, CURLOPT_CURLU, url) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http") == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, TimeoutMs(limits.connectTimeout)) ==
            CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMs(limits.totalTimeout)) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendReply) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink) == CURLE_OK;
    // libcurl leaves the progress callback uncalled unless NOPROGRESS is switched off.
    if (ok && limits.cancel)
        ok = curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
             curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, CheckCancel) == CURLE_OK &&
             curl_easy_setopt(easy, CURLOPT_XFERINFODATA, limits.cancel) == CURLE_OK;
    if (!ok)
        return false;
    // The empty body is given explicitly; without POSTFIELDS libcurl would ask its read callback
    // for data.
    if (post)
        return curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK &&
               curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "") == CURLE_OK &&
               curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, 0L) == CURLE_OK;
    return curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
}
} // namespace

size_t HttpRequest(bool post, std::string_view server, std::string_view path,
                   std::unique_ptr<char[]>& reply, const HttpLimits& limits, int* status)
{
    // Cleared before the checks, so each early return leaves a null reply and a status of 0.
    reply.reset();
    if (status)
        *status = 0;
    const std::optional<ServerAddress> address = ParseServerAddress(server);
    if (!address || !IsValidPath(path) || !HttpLibrary::IsReady())
        return 0;

    // Declared before the easy handle, which uses them until its cleanup.
    const UrlHandle url = BuildUrl(*address, path);
    const HeaderList headers(curl_slist_append(nullptr, kContentType));
    ReplySink sink{std::string(), limits.maxReplyBytes};
    const EasyHandle easy(curl_easy_init());
    if (!url || !easy || !headers)
        return 0;
    if (!SetOptions(easy.get(), post, url.get(), headers.get(), sink, limits))
        return 0;
    if (curl_easy_perform(easy.get()) != CURLE_OK || sink.bytes.empty())
        return 0;

    // Reached only with a body in hand, so a 204 response leaves the status at 0.
    if (status) {
        long code = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
        *status = static_cast<int>(code);
    }
    // The extra byte holds the NUL: a 5-byte body returns 6. The body may contain NULs itself, so
    // the count, not the terminator, gives its length.
    reply = std::make_unique<char[]>(sink.bytes.size() + 1);
    std::memcpy(reply.get(), sink.bytes.data(), sink.bytes.size());
    reply[sink.bytes.size()] = '\0';
    return sink.bytes.size() + 1;
}
