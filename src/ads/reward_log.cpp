/*
 * Formats the log line for an earned reward, choosing between whole and fractional amounts.
 */
#include "ads/reward_log.h"

#include <charconv>
#include <cmath>

#include "platform/log.h"

namespace vantrel {

std::string FormatRewardAmount(double amount) {
    // 10.0 prints as 10 and 0.5 as 0.5. The limit keeps the cast within range; infinities and NaN
    // take the path below.
    if (std::isfinite(amount) && amount == std::trunc(amount) && std::fabs(amount) < 1e15)
        return std::to_string(static_cast<long long>(amount));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    // to_chars writes no terminating zero, so the returned pointer marks the end.
    return std::string(buffer, result.ptr);
}

std::string RewardEarnedLine(const Reward& reward) {
    return "Rewarded ad rewarded the user. Type: " + reward.Type +
           ", amount: " + FormatRewardAmount(reward.Amount) + ".";
}

void LogRewardEarned(const Reward& reward) { vt::Log::Info(RewardEarnedLine(reward)); }

}  // namespace vantrel
