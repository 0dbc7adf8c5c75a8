// Signs the player in to the games service a second after the scene starts, and opens the leaderboard:
// the player's best score of every level, and the online board when an address is set.
#pragma once

#include <string>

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

private:
    vt::Routine SignIn();
};

}  // namespace vantrel
