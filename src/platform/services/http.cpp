/*
 * Fetches URLs on background threads and delivers each answer through the main-thread queue.
 * GetAsync checks and splits the URL, starts a worker that blocks in Fetch, and the worker posts
 * the response for done. The worker list is the shared state: its mutex guards starting, tidying
 * and joining threads. Failures come back as text in HttpResponse::error with ok left false.
 */
#include "platform/services/http.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/internal/reset_parts.h"
#include "platform/services/main_thread.h"

namespace vt {
namespace {

struct Worker {
    std::thread thread;
    // Shared with the thread, which holds its own copy, so the flag exists for as long as either
    // side needs it.
    std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
};

// The requests still running. Built after the main-thread queue, so at exit it is torn down first: every
// worker is joined while the queue it posts to still exists.
class Workers {
public:
    Workers() { (void)MainThread::PendingCount(); }
    ~Workers() { JoinAll(); }

    void Start(std::function<void()> work) {
        std::lock_guard lock(mMutex);
        // Finished workers are joined here, so the list stays as short as the requests in flight.
        for (auto it = mList.begin(); it != mList.end();) {
            if (it->finished->load()) {
                it->thread.join();
                it = mList.erase(it);
            } else {
                ++it;
            }
        }
        Worker& w = mList.emplace_back();
        w.thread = std::thread([work = std::move(work), finished = w.finished] {
            work();
            // Stored last, so a worker seen as finished can be joined under the lock with hardly
            // any wait.
            finished->store(true);
        });
    }
    void JoinAll() {
        std::list<Worker> all;
        {
            std::lock_guard lock(mMutex);
            // The list is emptied under the lock but joined outside it, so Start is not held up by
            // slow requests. Workers added after the swap are not waited for.
            all.swap(mList);
        }
        for (Worker& w : all) w.thread.join();
    }

private:
    std::mutex mMutex;
    std::list<Worker> mList;
};

Workers& TheWorkers() {
    static Workers w;
    return w;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Blocks the calling thread until the request ends. The response is ok only for status 200 with
// the whole body received in time and within maxBytes.
HttpResponse Fetch(const std::string& origin, const std::string& path, float timeoutSeconds,
                   size_t maxBytes) {
    using Clock = std::chrono::steady_clock;
    // The client wants whole seconds and microseconds apart: 2.5 s is 2500000 microseconds, giving
    // sec 2 and usec 500000.
    const auto limit = std::chrono::microseconds(static_cast<long long>(timeoutSeconds * 1e6f));
    // The client's timeouts limit single waits, so a server sending a few bytes at a time could go
    // on far longer. The deadline limits the whole request.
    const auto deadline = Clock::now() + limit;
    const auto sec = static_cast<time_t>(limit.count() / 1000000);
    const auto usec = static_cast<time_t>(limit.count() % 1000000);

    HttpResponse out;
    httplib::Client client(origin);
    client.set_connection_timeout(sec, usec);
    client.set_read_timeout(sec, usec);
    client.set_write_timeout(sec, usec);
    // A redirect is therefore reported as an error with its status.
    client.set_follow_location(false);
    client.set_keep_alive(false);
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    // An https server must prove who it is against the system's certificate authorities.
    client.enable_server_certificate_verification(true);
#endif

    bool tooLarge = false;
    bool tooSlow = false;
    auto result = client.Get(
        path, httplib::Headers{{"Accept", "application/json"}},
        [&](const httplib::Response& response) {
            out.status = response.status;
            return true;
        },
        [&](const char* data, size_t length) {
            if (Clock::now() > deadline) {
                tooSlow = true;
                return false;
            }
            // Tested before appending, so the body never passes the limit: with 900 bytes held and
            // a limit of 1000, a chunk of 200 ends the request, while one of 100 still fits.
            if (out.body.size() + length > maxBytes) {
                tooLarge = true;
                return false;
            }
            out.body.append(data, length);
            return true;
        });
    // The two flags are tested first because stopping the download also makes result fail, and the
    // real reason would be lost in a general message.
    if (tooLarge) {
        out.error = "the answer is larger than " + std::to_string(maxBytes / 1024) + " KiB";
    } else if (tooSlow ||
               (!result &&
                (result.error() == httplib::Error::Read || result.error() == httplib::Error::Write) &&
                Clock::now() >= deadline - std::chrono::milliseconds(50))) {
        // A read or write failure counts as a timeout only from 50 ms before the deadline; an
        // earlier one, such as a dropped connection, gets the general message. The text is cut to
        // four characters, so 2.5 shows as 2.50.
        out.error = "no answer within " + std::to_string(timeoutSeconds).substr(0, 4) + " s";
    } else if (!result && result.error() == httplib::Error::Connection) {
        out.error = "the server could not be reached";
    } else if (!result) {
        out.error = "the request failed (" + httplib::to_string(result.error()) + ")";
    } else if (result->status != 200) {
        out.status = result->status;
        out.error = "the server answered with status " + std::to_string(result->status);
    } else if (Clock::now() > deadline) {
        // Catches a late answer with an empty body, for which the check in the data callback never
        // runs.
        out.error = "no answer within " + std::to_string(timeoutSeconds).substr(0, 4) + " s";
    } else {
        out.status = result->status;
        out.ok = true;
    }
    // A failed request hands over no partial body or error page; the status stays if one arrived.
    if (!out.ok) out.body.clear();
    return out;
}

}  // namespace

// Origin is scheme and host with any port; path always starts with a slash and has no fragment. A
// host followed directly by "?q=1#top" gives the path "/?q=1". On failure only error is written.
bool Http::SplitUrl(const std::string& url, std::string& origin, std::string& path, std::string& error) {
    const size_t colon = url.find("://");
    const std::string scheme = colon == std::string::npos ? "" : Lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https") {
        error = "'" + url + "' is not an http:// or https:// address";
        return false;
    }
    for (char c : url) {
        // The cast keeps bytes from 0x80 up, as in UTF-8, from comparing as negative and being
        // refused.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
            error = "'" + url + "' holds spaces or control characters";
            return false;
        }
    }
    const size_t hostStart = colon + 3;
    const size_t slash = url.find_first_of("/?#", hostStart);
    const std::string host =
        url.substr(hostStart, slash == std::string::npos ? std::string::npos : slash - hostStart);
    // User names and passwords before the host are not supported, so an '@' is refused as well.
    if (host.empty() || host.find('@') != std::string::npos) {
        error = "'" + url + "' names no host";
        return false;
    }
    origin = scheme + "://" + host;
    path = slash == std::string::npos ? "/" : url.substr(slash);
    if (path.empty() || path[0] != '/') path = "/" + path;
    if (const size_t hash = path.find('#'); hash != std::string::npos) path.resize(hash);
    if (path.empty()) path = "/";
    return true;
}

void Http::GetAsync(const std::string& url, const HttpRequestOptions& options,
                    std::function<void(HttpResponse)> done) {
    std::string origin, path, error;
    if (!SplitUrl(url, origin, path, error)) {
        HttpResponse out;
        out.error = error;
        // Posted, not called directly, so done runs later for a bad URL just as it does for a real
        // request.
        MainThread::Post([done = std::move(done), out = std::move(out)] {
            if (done) done(out);
        });
        return;
    }
    // Zero or a negative timeout becomes 0.01 s.
    const float timeout = std::clamp(options.timeoutSeconds, 0.01f, kMaxTimeoutSeconds);
    const size_t maxBytes = options.maxBytes;
    TheWorkers().Start([origin, path, timeout, maxBytes, done = std::move(done)] {
        HttpResponse out = Fetch(origin, path, timeout, maxBytes);
        MainThread::Post([done, out = std::move(out)] {
            if (done) done(out);
        });
    });
}

// Once this returns the joined workers have posted their answers, but done runs only when the
// main-thread queue does.
void Http::WaitForAll() { TheWorkers().JoinAll(); }

namespace detail {
void ResetHttp() { Http::WaitForAll(); }
}  // namespace detail

}  // namespace vt
