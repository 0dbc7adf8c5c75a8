/*
 * Keeps the current network as a plain pointer it does not own.
 */
#include "platform/ads/ad_network.h"

namespace vt {
namespace {
AdNetwork* gCurrent = nullptr;
}  // namespace

AdNetwork* AdNetwork::Current() { return gCurrent; }
void AdNetwork::SetCurrent(AdNetwork* network) { gCurrent = network; }

}  // namespace vt
