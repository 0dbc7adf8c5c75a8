// HTTP GET for the outside services: one request on a worker thread, with a time limit and a size limit,
// whose outcome is handed back on the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace vt {

struct HttpResponse {
    bool ok = false;  // status 200 and the whole body within the limits
    int status = 0;   // the HTTP status, 0 when no response came
    std::string body;
    std::string error;  // why it is not ok, for the log
};

struct HttpRequestOptions {
    float timeoutSeconds = 3.0f;  // for the whole request: connecting, waiting and reading
    size_t maxBytes = 64 * 1024;  // a longer body is cut off and the request fails
};

class Http {
public:
    // No request of the game may keep a player waiting longer than this; longer timeouts are cut to it.
    static constexpr float kMaxTimeoutSeconds = 3.0f;

    // Fetches an http:// or https:// address on a worker thread; done runs on the main thread (see
    // MainThread) with the outcome. An address that is not such a URL fails without a request.
    static void GetAsync(const std::string& url, const HttpRequestOptions& options,
                         std::function<void(HttpResponse)> done);
    // Splits "http://host:port/path?query" into its origin ("http://host:port") and its path ("/path?query",
    // "/" when there is none). Only http and https addresses with a host are accepted.
    static bool SplitUrl(const std::string& url, std::string& origin, std::string& path, std::string& error);
    // Waits for every request still running (their outcomes are posted, not yet run).
    static void WaitForAll();
};

}  // namespace vt
