// The line a reward callback writes when a rewarded advertisement has paid out, shared by every screen
// that asks for one and by the game controller.
#pragma once

#include <string>

#include "ads/reward.h"

namespace vantrel {

// The amount as the line shows it: a whole number without decimals, otherwise its shortest exact form.
std::string FormatRewardAmount(double amount);
// "Rewarded ad rewarded the user. Type: <type>, amount: <amount>."
std::string RewardEarnedLine(const Reward& reward);
// Writes that line to the engine log.
void LogRewardEarned(const Reward& reward);

}  // namespace vantrel
