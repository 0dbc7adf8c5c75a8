// While a full-screen advertisement shows, the game stands still and its sound is ducked.
#pragma once

namespace vantrel {

// Opened and closed (or failed) come in pairs per advertisement; nesting is counted so a second opening
// cannot leave the game paused.
void BeginFullScreenAd();
void EndFullScreenAd();
bool FullScreenAdShowing();

}  // namespace vantrel

namespace vantrel {
// Ends a pause left open when the ads manager goes (its scene unloads while an advertisement shows).
void ResetFullScreenAd();
}  // namespace vantrel
