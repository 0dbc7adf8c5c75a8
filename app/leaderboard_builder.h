// The leaderboard screen, built hidden under the canvas.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

class UILeaderboard;

UILeaderboard* BuildLeaderboard(vt::Transform& canvas);

}  // namespace vantrel
