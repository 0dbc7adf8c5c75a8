// Once the remote configuration is ready, compares the running version with the required one and, when
// the running build is older, shows the main menu's forced-update popup, whose OK opens the store page
// and quits.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/event.h"

namespace vantrel {

class RemoteConfigManager;

class ForceUpdateCheck : public vt::Behaviour<ForceUpdateCheck> {
public:
    std::string storeURL = "https://play.google.com/store/apps/details?id=com.vantrel.game";
    vt::Ref<vantrel::RemoteConfigManager> RemoteConfigManager;
    std::string currentVersion;  // read on the first frame

    // The main menu sits above this folder: the scene's wiring connects these to its
    // DisplayForceUpdatePopup (with the popup's OK action) and HideForceUpdate.
    vt::Event<vt::Action> OnDisplayForceUpdatePopup;
    vt::Event<> OnHideForceUpdate;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnRemoteConfigInitialized();
    void CheckForUpdate();
    // Logs both versions; true when the running version is older than the required one. Versions are
    // compared by their numbers (1.10 is newer than 1.9; 1.2 and 1.2.0 are the same); a text that is not
    // a version is logged and asks for no update.
    bool IsUpdateRequired(const std::string& currentVersion, const std::string& requiredVersion);
    void ForceUpdate();

    // -1, 0 or 1 as a is older than, the same as or newer than b; nothing when either is not a version
    // (dot-separated whole numbers, such as "1", "1.4" or "2.0.13").
    static std::optional<int> CompareVersions(const std::string& a, const std::string& b);
};

}  // namespace vantrel
