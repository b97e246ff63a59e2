#pragma once

// libcurl's global state for the life of the object. The entry routine
// makes one on the main thread at start-up, before any thread can send a
// request, and it is cleaned up at the end; HttpRequest refuses to run
// without one, so the library never starts on a worker thread.
class HttpLibrary
{
public:
    HttpLibrary();
    ~HttpLibrary();
    HttpLibrary(const HttpLibrary&) = delete;
    HttpLibrary& operator=(const HttpLibrary&) = delete;

    // Whether an object whose initialisation succeeded exists.
    static bool IsReady();

private:
    bool m_ready = false;
};
