// Brings the remote configuration service up at start-up: registers the local defaults, fetches the remote
// values anew, activates them and announces that the configuration is ready.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/event.h"

namespace vantrel {

class RemoteConfigManager : public vt::Behaviour<RemoteConfigManager> {
public:
    // The default welcome text registered with the service.
    static constexpr const char* kDefaultWelcome = "default welcome_message";

    // Raised on the main thread once fetched values (or, failing them, the earlier ones) are active.
    static inline vt::Event<> OnRemoteConfigInitialized;

    // Set once the service's dependencies are found available.
    bool app = false;

    void Start() override { InitializeServices(); }
    void InitializeServices();

    // The active "APP_VERSION_KEY": the remote value once activated, else the running version.
    std::string GetAppVersion() const;

private:
    void SetDefaults();
    void FetchDataAsync();
    void ActivateRetrievedRemoteConfigValues();
};

}  // namespace vantrel
