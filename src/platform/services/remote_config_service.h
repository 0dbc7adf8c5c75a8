// The remote configuration service client: local defaults, values fetched over HTTP from an address the
// player's build is given, and the activated values the game reads. Every call is asynchronous and its
// continuation runs on the main thread.
//
// The remote document is one JSON object of text values, at most 64 KiB:
//   {"APP_VERSION_KEY": "1.4.0", "WELCOME_KEY": "Hello"}
// A document that is not one (malformed, too large, a value that is not text) is logged and ignored, as
// is a fetch that fails or takes longer than the timeout: the values activated before stay. The last
// activated document is kept in the data directory (remote_config.json), so a start without network uses
// what the last good fetch brought.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace vt {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* ToString(DependencyStatus status);

class RemoteConfigService {
public:
    static constexpr size_t kMaxDocumentBytes = 64 * 1024;
    static constexpr const char* kCacheFileName = "remote_config.json";

    // Settings, given by the application's start-up (or a test) before the chain starts. No address means
    // no fetch: the defaults (or the cached values) apply at once.
    static void SetAddress(const std::string& url);
    static const std::string& address();
    static void SetTimeout(float seconds);  // at most Http::kMaxTimeoutSeconds
    static float timeout();
    // What the dependency check reports (a platform without the service reports it unavailable).
    static void SetDependencyStatus(DependencyStatus status);
    // The directory of the cached document; empty (the default) uses the preference store's directory,
    // and no cache while the store is in memory only.
    static void SetCacheDir(const std::filesystem::path& dir);

    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    static void SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                 std::function<void()> done);
    // Fetches anew unless the last fetch is younger than cacheExpirationSeconds; done(true) when a good
    // document arrived and waits to be activated.
    static void FetchAsync(double cacheExpirationSeconds, std::function<void(bool fetched)> done);
    // Makes the fetched values the active ones and caches them; done(false) when nothing new was fetched.
    static void ActivateAsync(std::function<void(bool activated)> done);

    // The active value of key, else its registered default, else empty.
    static std::string GetString(const std::string& key);

    // Reads a document: true with its values, or false with the reason.
    static bool ParseDocument(const std::string& text, std::map<std::string, std::string>& values,
                              std::string& error);
};

}  // namespace vt
