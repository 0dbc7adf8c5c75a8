// The request behind every watch-video button: a rewarded video from the ads manager, and when none is
// ready the screen's notice says so, neither callback runs and nothing is spent.
#pragma once

#include "ads/rewarded_ad_manager.h"

namespace vantrel {

class UINotice;

inline constexpr const char* kNoVideoReadyLine = "No video is ready. Try again later.";

// Returns whether a video was shown (its outcome reaches one of the callbacks).
bool RequestRewardedVideo(const RewardedAdManager::RewardCallback& onRewardReceived,
                          const RewardedAdManager::FailCallback& failCallback, UINotice* noVideoNotice);

}  // namespace vantrel
