/*
 * Counts open advertisements so that only the first opening pauses and only the last close
 * restores time and sound.
 */
#include "ads/full_screen_pause.h"

#include "platform/audio/audio_listener.h"
#include "platform/time.h"

namespace vantrel {
namespace {
int gDepth = 0;
float gTimeScale = 1.0f;
constexpr float kDuckedVolume = 0.2f;
}  // namespace

void BeginFullScreenAd() {
    if (gDepth++ > 0) return;
    // Saved at the outermost opening only; a nested one would read the paused zero and restore
    // that.
    gTimeScale = vt::Time::timeScale();
    vt::Time::SetTimeScale(0.0f);
    vt::AudioListener::SetDuck(kDuckedVolume);
}

void EndFullScreenAd() {
    if (gDepth == 0 || --gDepth > 0) return;
    vt::Time::SetTimeScale(gTimeScale);
    vt::AudioListener::SetDuck(1.0f);
}

bool FullScreenAdShowing() { return gDepth > 0; }

}  // namespace vantrel

namespace vantrel {
void ResetFullScreenAd() {
    if (gDepth == 0) return;
    // Collapses nested openings so one close restores everything.
    gDepth = 1;
    EndFullScreenAd();
}
}  // namespace vantrel
