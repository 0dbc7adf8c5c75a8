// The game's shared states and reasons: game state and mode, and why a level was lost.
#pragma once

#include "platform/render/sprite.h"

namespace vantrel {

enum class GameState { None = 0, Running = 1, Paused = 2, Win = 3, Loose = 4 };

enum class eGameMode { ClassicMode = 0, TimeMode = 1 };

// Value 0 is not used. TargetsEscaped: a marching group of dots reached its screen edge with dots left.
enum class eLevelFailReason {
    OutOfArrow = 1,
    NonShootingItems = 2,
    LevelTimeOver = 3,
    WrongSequence = 4,
    TargetsEscaped = 5
};

// One failure reason with its picture; for OutOfArrow the picture follows the current bow.
struct LevelFailData {
    eLevelFailReason _Reason = eLevelFailReason::OutOfArrow;
    vt::SpritePtr _Sprite;
};

}  // namespace vantrel
