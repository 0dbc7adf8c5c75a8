/*
 * Compares two dotted version texts and, depending on the outcome, raises the event that shows the
 * update popup or the one that hides it. The check is driven by the remote configuration's ready
 * event, listened to while the component is enabled, and not by a frame or timer. Start stores the
 * running version first; until then currentVersion is empty, which does not parse, so a check
 * would ask for no update.
 */
#include "services/force_update_check.h"

#include <cctype>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "services/remote_config_manager.h"

namespace vantrel {
namespace {

// The loop runs one step past the last character, so the final part is pushed by the same branch
// that handles a dot: " 1.10 " is trimmed and gives {1, 10}.
std::optional<std::vector<unsigned long long>> ParseVersion(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (begin == end) return std::nullopt;
    std::vector<unsigned long long> parts;
    unsigned long long part = 0;
    int digits = 0;
    for (size_t i = begin; i <= end; ++i) {
        if (i == end || text[i] == '.') {
            if (digits == 0) return std::nullopt;  // "", "1.", ".2", "1..2"
            parts.push_back(part);
            part = 0;
            digits = 0;
        } else if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            // With at most nine digits, leading zeros included, part stays below 1,000,000,000 and
            // cannot overflow.
            if (++digits > 9) return std::nullopt;  // no real version part is that long
            part = part * 10 + static_cast<unsigned long long>(text[i] - '0');
        } else {
            return std::nullopt;
        }
    }
    return parts;
}

}  // namespace

std::optional<int> ForceUpdateCheck::CompareVersions(const std::string& a, const std::string& b) {
    const auto va = ParseVersion(a);
    const auto vb = ParseVersion(b);
    if (!va || !vb) return std::nullopt;
    // Missing parts count as zero: 1.2 is 1.2.0.
    for (size_t i = 0; i < std::max(va->size(), vb->size()); ++i) {
        const unsigned long long x = i < va->size() ? (*va)[i] : 0;
        const unsigned long long y = i < vb->size() ? (*vb)[i] : 0;
        // The first differing part decides: 1.10 against 1.9 ties on 1, then 10 against 9 gives 1.
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

void ForceUpdateCheck::Start() { currentVersion = vt::Application::version(); }

void ForceUpdateCheck::OnEnable() {
    RemoteConfigManager::OnRemoteConfigInitialized.Add(this, &ForceUpdateCheck::OnRemoteConfigInitialized);
}

void ForceUpdateCheck::OnDisable() {
    RemoteConfigManager::OnRemoteConfigInitialized.Remove(this, &ForceUpdateCheck::OnRemoteConfigInitialized);
}

void ForceUpdateCheck::OnRemoteConfigInitialized() { CheckForUpdate(); }

void ForceUpdateCheck::CheckForUpdate() {
    if (!RemoteConfigManager) {
        vt::Log::Error("The update check has no remote configuration manager");
        return;
    }
    const std::string required = RemoteConfigManager->GetAppVersion();
    if (IsUpdateRequired(currentVersion, required))
        ForceUpdate();
    else
        OnHideForceUpdate.Invoke();
}

bool ForceUpdateCheck::IsUpdateRequired(const std::string& current, const std::string& required) {
    vt::Log::Info("Current Version:" + current + " RequiredVersion:" + required);
    const std::optional<int> order = CompareVersions(current, required);
    if (!order) {
        vt::Log::Warning("The versions '" + current + "' and '" + required +
                         "' cannot be compared; no update is asked for");
        return false;
    }
    return *order < 0;
}

void ForceUpdateCheck::ForceUpdate() {
    // The popup's OK can run after this component is gone, so the action holds its own copy of the
    // address rather than this.
    const std::string url = storeURL;
    OnDisplayForceUpdatePopup.Invoke([url] {
        vt::Application::OpenURL(url);
        vt::Application::Quit();
    });
}

}  // namespace vantrel
