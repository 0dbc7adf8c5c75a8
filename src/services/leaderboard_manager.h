// Signs the player in to the games service a second after the scene starts, and opens the leaderboard:
// the player's best score of every level, and the online board when an address is set.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "services/leaderboard_ids.h"

namespace vantrel {

class LeaderboardManager : public vt::Behaviour<LeaderboardManager> {
public:
    static inline std::string m_LeaderBoardId = LeaderboardIds::leaderboard_leaderboard;

    // The leaderboard screen sits above this folder: the scene's wiring opens it on this.
    static inline vt::Event<> OnShowLeaderboard;

    void Start() override;
    // Opens the leaderboard screen.
    static void ShowLeaderboard() { OnShowLeaderboard.Invoke(); }

    // The online board: an optional http:// or https:// address (empty: local scores only) answering
    // {"entries": [{"name": "Ana", "score": 1200}, ...]}, at most 64 KiB, best first.
    struct OnlineEntry {
        std::string name;
        long long score = 0;
    };
    static inline std::string m_OnlineLeaderboardURL;
    static inline float m_OnlineTimeoutSeconds = 3.0f;  // at most vt::Http::kMaxTimeoutSeconds
    static constexpr size_t kMaxOnlineEntries = 10;
    static constexpr size_t kMaxNameLength = 24;
    // Fetches the online board off the main thread; done runs on the main thread with the entries, or
    // with ok false when there is no address or the answer was faulty (then logged and ignored).
    static void LoadOnlineScores(std::function<void(bool ok, const std::vector<OnlineEntry>& entries)> done);
    // Reads an answer: true with at most kMaxOnlineEntries entries (longer names cut), or false with why.
    static bool ParseOnlineScores(const std::string& text, std::vector<OnlineEntry>& entries,
                                  std::string& error);

private:
    vt::Routine SignIn();
};

}  // namespace vantrel
