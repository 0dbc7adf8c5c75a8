// Preference keys that more than one part of the game reads.
#pragma once

namespace vantrel {

struct GameSettings {
    static constexpr const char* SplitShotCountKey = "SplitShotCount";
    static constexpr const char* GhostArrowCountKey = "GhostArrow";
};

}  // namespace vantrel
