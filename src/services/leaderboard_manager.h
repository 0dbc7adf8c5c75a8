// The games-service leaderboard. Opening it needs the games-service sign-in, which comes with a later
// change; until then ShowLeaderboard does nothing.
#pragma once

#include "platform/component.h"

namespace vantrel {

class LeaderboardManager : public vt::Behaviour<LeaderboardManager> {
public:
    static void ShowLeaderboard() {}
};

}  // namespace vantrel
