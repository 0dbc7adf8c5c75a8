#include "platform/process_state.h"

#include <algorithm>
#include <vector>

#include "platform/input.h"
#include "platform/internal/reset_parts.h"
#include "platform/prefs.h"
#include "platform/render/sprites.h"
#include "platform/time.h"

namespace vt {
namespace {
std::vector<ResetHook>& Hooks() {
    static std::vector<ResetHook> hooks;
    return hooks;
}
}  // namespace

void AddResetHook(ResetHook hook) {
    auto& hooks = Hooks();
    if (hook && std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void ResetProcessState() {
    // The outside services' workers finish first: what they post must not reach the fresh state.
    detail::ResetHttp();
    detail::ResetMainThread();
    // A hook may add another (a pool made while resetting); index, so the list may grow meanwhile.
    for (size_t i = 0; i < Hooks().size(); ++i) Hooks()[i]();

    // Templates first: they own objects, whose teardown may still reach the lists below.
    detail::ResetContentRegistries();
    Sprites::Reset();
    detail::ResetCanvasList();
    detail::ResetUIDrawLayers();
    detail::ResetTextScale();
    detail::ResetRendererList();
    detail::ResetBoxColliderList();

    detail::ResetApplicationState();
    Input::Reset();
    Time::Reset();
    detail::ResetRandom();
    Prefs::Close();
    detail::ResetScreen();
    detail::ResetListenerVolume();
    detail::ResetPhysicsWarnings();
    detail::ResetOutsideServices();
}

}  // namespace vt
