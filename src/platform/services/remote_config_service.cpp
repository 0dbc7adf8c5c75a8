/*
 * Holds three sets of values: defaults, active ones, and a fetched set waiting for activation.
 * FetchAsync downloads and checks a document, ActivateAsync moves it into the active set and
 * writes the cache, and GetString looks in the active set before the defaults. The cache is read
 * on first need and goes through the same ParseDocument check as a download. The state has no
 * lock; results are handed back through the main thread.
 */
#include "platform/services/remote_config_service.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/http.h"
#include "platform/services/main_thread.h"

namespace vt {
namespace {

struct State {
    std::string address;
    float timeout = Http::kMaxTimeoutSeconds;
    DependencyStatus dependencies = DependencyStatus::Available;
    std::filesystem::path cacheDir;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;
    std::optional<std::map<std::string, std::string>> fetched;  // waiting for activation
    // Unset until a request has ended; the steady clock keeps the age right when the wall clock is
    // changed.
    std::optional<std::chrono::steady_clock::time_point> lastFetch;
    bool cacheRead = false;
};
State& S() {
    static State s;
    return s;
}

// An explicit cache directory wins over the preference directory; an empty result means no cache.
std::filesystem::path CachePath() {
    std::filesystem::path dir = S().cacheDir;
    if (dir.empty()) {
        const std::filesystem::path prefs = Prefs::FilePath();
        if (prefs.empty()) return {};
        dir = prefs.parent_path();
    }
    return dir / RemoteConfigService::kCacheFileName;
}

// The values the last good fetch activated, read once per process.
void ReadCache() {
    if (S().cacheRead) return;
    // Set before reading, so a missing or bad cache is not tried again on every lookup.
    S().cacheRead = true;
    const std::filesystem::path path = CachePath();
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::map<std::string, std::string> values;
    std::string error;
    if (!in || !RemoteConfigService::ParseDocument(text.str(), values, error)) {
        Log::Warning("Remote configuration: the cached values in " + path.string() +
                     " are ignored: " + error);
        return;
    }
    S().active = std::move(values);
}

void WriteCache(const std::map<std::string, std::string>& values) {
    const std::filesystem::path path = CachePath();
    if (path.empty()) return;
    // Written beside and renamed over the old one, so a crash never leaves half a document.
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // A map of strings becomes one JSON object of text values, the form ParseDocument accepts.
        out << nlohmann::json(values).dump();
        if (!out) {
            Log::Warning("Remote configuration: could not write " + temp.string());
            return;
        }
    }
    // With an error code, rename reports failure instead of throwing; the new values still apply
    // in memory.
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec)
        Log::Warning("Remote configuration: could not keep the values in " + path.string() + ": " +
                     ec.message());
}

}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

void RemoteConfigService::SetAddress(const std::string& url) { S().address = url; }
const std::string& RemoteConfigService::address() { return S().address; }
void RemoteConfigService::SetTimeout(float seconds) {
    // A request for 10 s becomes 3 s, and 0 becomes 0.01 s.
    S().timeout = std::clamp(seconds, 0.01f, Http::kMaxTimeoutSeconds);
}
float RemoteConfigService::timeout() { return S().timeout; }
void RemoteConfigService::SetDependencyStatus(DependencyStatus status) { S().dependencies = status; }
void RemoteConfigService::SetCacheDir(const std::filesystem::path& dir) { S().cacheDir = dir; }

bool RemoteConfigService::ParseDocument(const std::string& text, std::map<std::string, std::string>& values,
                                        std::string& error) {
    // Checked before parsing, so an oversized text costs no parse; exactly 65536 bytes still pass.
    if (text.size() > kMaxDocumentBytes) {
        error = "the document is larger than " + std::to_string(kMaxDocumentBytes / 1024) + " KiB";
        return false;
    }
    // The last argument turns exceptions off; bad input comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "the document is not JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "the document is not a JSON object of keys and values";
        return false;
    }
    // Gathered apart so that values changes only when the whole document is good. {"A": "1", "B":
    // 2} fails at B and A is not kept either; an empty object succeeds with no values.
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            error = "the value of \"" + key + "\" is " + value.type_name() + ", not text";
            return false;
        }
        out[key] = value.get<std::string>();
    }
    values = std::move(out);
    return true;
}

void RemoteConfigService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // The status is taken now; a change made before the posted call runs does not affect it.
    const DependencyStatus status = S().dependencies;
    MainThread::Post([done = std::move(done), status] {
        if (done) done(status);
    });
}

void RemoteConfigService::SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                           std::function<void()> done) {
    ReadCache();
    // Replaces the earlier defaults as a whole; the two sets are not merged.
    S().defaults = defaults;
    MainThread::Post([done = std::move(done)] {
        if (done) done();
    });
}

void RemoteConfigService::FetchAsync(double cacheExpirationSeconds, std::function<void(bool)> done) {
    // The cache has to be read before anything can be activated: a first read after that could put
    // older values over the new ones.
    ReadCache();
    // Outcomes known at once are posted too, so done does not run inside FetchAsync itself.
    auto finish = [done](bool fetched) {
        MainThread::Post([done, fetched] {
            if (done) done(fetched);
        });
    };
    const auto now = std::chrono::steady_clock::now();
    // With an expiry of 3600 s and a last fetch 100 s ago no request is made. The result is then
    // true only if a document still waits for activation; after ActivateAsync it is false.
    if (S().lastFetch &&
        std::chrono::duration<double>(now - *S().lastFetch).count() < cacheExpirationSeconds) {
        finish(S().fetched.has_value());
        return;
    }
    if (S().address.empty()) {
        Log::Info("Remote configuration: no address is set; the local values apply");
        finish(false);
        return;
    }
    const std::string url = S().address;
    HttpRequestOptions options;
    options.timeoutSeconds = S().timeout;
    options.maxBytes = kMaxDocumentBytes;
    // The response already arrives on the main thread, so done is called directly here instead of
    // being posted.
    Http::GetAsync(url, options, [url, done](HttpResponse response) {
        // On the main thread.
        S().lastFetch = std::chrono::steady_clock::now();
        std::map<std::string, std::string> values;
        // Starts as the request's error; ParseDocument replaces it when the body arrived but is
        // not acceptable.
        std::string error = response.error;
        if (response.ok && ParseDocument(response.body, values, error)) {
            S().fetched = std::move(values);
            if (done) done(true);
            return;
        }
        Log::Warning("Remote configuration from " + url + " ignored: " + error);
        if (done) done(false);
    });
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
    bool activated = false;
    if (S().fetched) {
        S().active = std::move(*S().fetched);
        // Moving the map out leaves the optional engaged, so without this reset a second
        // ActivateAsync would report true and cache a moved-from map.
        S().fetched.reset();
        WriteCache(S().active);
        activated = true;
    }
    MainThread::Post([done = std::move(done), activated] {
        if (done) done(activated);
    });
}

// A key whose value is empty text cannot be told apart from an unknown key.
std::string RemoteConfigService::GetString(const std::string& key) {
    ReadCache();
    if (auto it = S().active.find(key); it != S().active.end()) return it->second;
    if (auto it = S().defaults.find(key); it != S().defaults.end()) return it->second;
    return {};
}

namespace detail {
// A fresh State also clears cacheRead, so the next use reads the cache file again.
void ResetRemoteConfigService() { S() = State{}; }
}  // namespace detail

}  // namespace vt
