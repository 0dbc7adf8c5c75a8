// How the search proceeds. From a level's start it plays candidate shots and keeps the most promising
// states, a few at a time (a beam over shot sequences, not a greedy pick: the shot that bursts most now
// may leave the rest out of reach), until a state is won. Every candidate is played by the real game in a
// process forked from the state it starts from; a state is reached again by replaying its shots from the
// level's start, which the game repeats exactly.
//
// Candidates at a state: for every standing target and everything else an arrow can set off (a prism, a
// pick-up), the low and the high arc through it, computed on the flight curve and checked clear of
// blocks, and the one arc through any two still ones; on a moving level also for release delays, aimed where
// the thing will be when the arrow gets there (seen by stepping a copy of the state ahead); then, on the
// second pass, a coarse grid of angles and pulls for banks and fans; and the level's own actions (moving the
// bow to a spot; a lesson's free power-up, only when nothing else wins, as it is given once). States are
// ranked by targets left, then arrows used.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "solver/shot.h"

namespace vantrel::solver {

class Playthrough;

struct SearchOptions {
    int workers = 2;            // games played at once
    int beamWidth = 5;          // states kept at each depth
    int maxEvaluations = 4000;  // candidate shots played per level, at most: the bound on an unwinnable level
};

struct LevelResult {
    int level = 0;  // 1-based, as the HUD counts
    bool solved = false;
    int arrows = 0;  // the fewest arrows found that win it
    int budget = 0;  // the level's _NumOfArrows
    Solution shots;  // the winning shots
    int evaluations = 0;
    double seconds = 0;
    std::string mechanics;  // what the level asks of the player, in a few words
    std::string error;      // the level could not be played at all
};

// Solves the level at this table index. The playthrough's engine sits on the main menu and is left so.
LevelResult SolveLevel(Playthrough& playthrough, int levelIndex, const SearchOptions& options);

// Solves each level (0-based indices), several at once, calling `solved` as each one finishes.
std::vector<LevelResult> SolveLevels(Playthrough& playthrough, const std::vector<int>& levelIndices,
                                     const SearchOptions& options,
                                     const std::function<void(const LevelResult&)>& solved);

// Replays the shots from the level's start through the pointer: whether they win it, with the arrows
// they used.
bool Replay(Playthrough& playthrough, int levelIndex, const Solution& shots, int& arrowsUsed,
            std::string& error);

}  // namespace vantrel::solver
