// The advertising account's ids: the application id and one unit id per format. These are the ad
// network's public sample ids, which serve test advertisements only; a release build replaces them with
// the publisher's own ids (the managers take them as settings).
#pragma once

namespace vantrel {

inline constexpr const char* kAdApplicationId = "ca-app-pub-3940256099942544~3347511713";
inline constexpr const char* kBannerAdUnitId = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* kInterstitialAdUnitId = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* kRewardedAdUnitId = "ca-app-pub-3940256099942544/5224354917";

}  // namespace vantrel
