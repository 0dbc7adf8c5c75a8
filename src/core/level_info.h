// The per-level progress record: level number, locked flag, best score and stars.
#pragma once

#include "platform/json.h"

namespace vantrel {

struct LevelInfo {
    int _LevelNumber = 0;
    bool _IsLocked = false;
    int _Score = 0;
    int _Stars = 0;

    LevelInfo() = default;
    // highScore is not kept.
    LevelInfo(int levelNumber, bool isLocked, int score, int /*highScore*/, int stars)
        : _LevelNumber(levelNumber), _IsLocked(isLocked), _Score(score), _Stars(stars) {}
};
VT_JSON_FIELDS(LevelInfo, _LevelNumber, _IsLocked, _Score, _Stars)

}  // namespace vantrel
