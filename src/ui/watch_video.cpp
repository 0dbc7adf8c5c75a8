/*
 * A missing ads manager and a refused show end in the same false return and notice; only the
 * missing manager is logged here, and a null notice is skipped.
 */
#include "ui/watch_video.h"

#include "ads/ads_manager.h"
#include "platform/log.h"
#include "ui/ui_notice.h"

namespace vantrel {

bool RequestRewardedVideo(const RewardedAdManager::RewardCallback& onRewardReceived,
                          const RewardedAdManager::FailCallback& failCallback, UINotice* noVideoNotice) {
    AdsManager* ads = AdsManager::instance.get();
    if (ads && ads->m_RewardedAdManager.ShowRewardedAd(onRewardReceived, failCallback)) return true;
    if (!ads) vt::Log::Warning("No ads manager in the scene: no rewarded video can be shown");
    if (noVideoNotice) noVideoNotice->Show(kNoVideoReadyLine);
    return false;
}

}  // namespace vantrel
