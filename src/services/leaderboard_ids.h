// The games service's identifier of the game's leaderboard.
#pragma once

namespace vantrel {

class LeaderboardIds {
public:
    // An 18-character code the games service issues; this one names the local leaderboard.
    static constexpr const char* leaderboard_leaderboard = "VTLB00000000000001";
};

}  // namespace vantrel
