/*
 * Signs in to the games service through a delayed coroutine and, separately, fetches and checks
 * the online score list. LoadOnlineScores hands the response body to ParseOnlineScores and passes
 * the outcome to the caller's callback, on failure with an empty list. The two paths share no
 * state, so the online list does not wait for the sign-in.
 */
#include "services/leaderboard_manager.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/log.h"
#include "platform/services/games_service.h"
#include "platform/services/http.h"
#include "platform/services/main_thread.h"

namespace vantrel {

void LeaderboardManager::Start() { StartCoroutine(SignIn()); }

vt::Routine LeaderboardManager::SignIn() {
    co_await vt::WaitForSeconds(1.0f);
    vt::GamesService::Authenticate([](bool success, const vt::LocalUser& user) {
        if (!success) {
            vt::Log::Error("Authentication failed");
            return;
        }
        vt::Log::Info("Authentication successful");
        vt::Log::Info("Username: " + user.userName + "\nUser ID: " + user.id +
                      "\nIsUnderage: " + (user.underage ? "True" : "False"));
    });
}

bool LeaderboardManager::ParseOnlineScores(const std::string& text, std::vector<OnlineEntry>& entries,
                                           std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "the answer is not JSON";
        return false;
    }
    if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array()) {
        error = "the answer has no \"entries\" list";
        return false;
    }
    std::vector<OnlineEntry> out;
    for (const nlohmann::json& e : doc["entries"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("score") ||
            !e["score"].is_number_integer() || e["score"].get<long long>() < 0) {
            error = "an entry is not a name with a whole score";
            return false;
        }
        // Skips rather than stops, so entries past the tenth are still checked and one faulty
        // entry there rejects the whole answer.
        if (out.size() == kMaxOnlineEntries) continue;
        std::string name = e["name"].get<std::string>();
        if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
        out.push_back({std::move(name), e["score"].get<long long>()});
    }
    // The caller's list is replaced here and nowhere earlier, so a rejected answer leaves it
    // untouched.
    entries = std::move(out);
    return true;
}

void LeaderboardManager::LoadOnlineScores(std::function<void(bool, const std::vector<OnlineEntry>&)> done) {
    const std::string url = m_OnlineLeaderboardURL;
    if (url.empty()) {
        // Posted so that done runs on the main thread here too, as it does after a request.
        vt::MainThread::Post([done = std::move(done)] {
            if (done) done(false, {});
        });
        return;
    }
    vt::HttpRequestOptions options;  // the largest answer of the remote configuration
    options.timeoutSeconds = m_OnlineTimeoutSeconds;
    vt::Http::GetAsync(url, options, [url, done = std::move(done)](vt::HttpResponse response) {
        std::vector<OnlineEntry> entries;
        std::string error = response.error;
        // A failed request short-circuits the parse, so error keeps the request's own reason for
        // the log.
        const bool ok = response.ok && ParseOnlineScores(response.body, entries, error);
        if (!ok) vt::Log::Warning("Online leaderboard from " + url + " ignored: " + error);
        if (done) done(ok, entries);
    });
}

}  // namespace vantrel
