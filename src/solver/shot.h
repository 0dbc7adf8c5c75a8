// What a shot is: the data a solution is made of. A shot is what a player does between one loaded arrow
// and the next: optional taps first (a power-up's button, the bow-spot button and a spot, a booster), a
// wait, then a pull on the bow at an angle and a length, released. Kept as plain data so it can be
// stored, replayed through the pointer and mirrored for a left-handed layout.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vantrel::solver {

// One tap before the pull: on a shown HUD element by its object name ("BtnHammer"), or on a part of the
// level by its path from the level's root ("Spot_Pit", "Target_Green_1").
struct Action {
    enum class Kind { TapHud, PressWorld };
    Kind kind = Kind::TapHud;
    std::string name;

    bool operator==(const Action&) const = default;
};

struct Shot {
    std::vector<Action> actions;
    // False for a shot that is only its taps (a hammer's strike): no arrow leaves the bow.
    bool fires = true;
    // Degrees from the bow's right, counter-clockwise: where the arrow flies, not where the pull goes.
    float angle = 0;
    // 0 to 1: how far back the pull goes, as a share of the longest pull the bow takes.
    float pull = 1;
    // Frames (of 1/60 s) waited once the bow is ready, before the press: on moving levels this is when.
    int waitFrames = 0;

    bool operator==(const Shot&) const = default;
};

using Solution = std::vector<Shot>;

// The same shot in a mirrored level (the bow on the right, shooting left): angles reflect about the
// vertical; pulls, waits and taps stay.
Shot Mirrored(const Shot& shot);

// The shot with its angle kept to hundredths of a degree and its pull to thousandths, as it is stored:
// the search plays only such shots, so a stored shot replays exactly what was found.
Shot Quantized(const Shot& shot);

// "angle 31.5, pull 0.82, wait 12, taps BtnHammer > Target_Green_1": one line for the terminal.
std::string Describe(const Shot& shot);

nlohmann::ordered_json ToJson(const Shot& shot);
// Reads a shot written by ToJson; on a fault returns false with error naming the JSON path under `at`.
bool FromJson(const nlohmann::ordered_json& json, const std::string& at, Shot& shot, std::string& error);

}  // namespace vantrel::solver
