#include "engine/net/http_library.h"

#include <curl/curl.h>

#include <atomic>

namespace {
// Objects whose initialisation succeeded; libcurl counts its own calls too.
std::atomic<int> g_readyCount{0};
} // namespace

HttpLibrary::HttpLibrary() : m_ready(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
{
    if (m_ready)
        ++g_readyCount;
}

HttpLibrary::~HttpLibrary()
{
    if (!m_ready)
        return;
    --g_readyCount;
    curl_global_cleanup();
}

bool HttpLibrary::IsReady()
{
    return g_readyCount.load() > 0;
}
