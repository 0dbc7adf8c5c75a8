/*
 * Brings the configuration up as a chain of asynchronous calls: dependency check, defaults, fetch,
 * activation, then the ready event. Each step starts the next from its completion callback, so the
 * defaults are registered before anything is fetched. Missing dependencies end the chain, and the
 * ready event is then not raised.
 */
#include "services/remote_config_manager.h"

#include <map>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/remote_config_service.h"
#include "services/remote_config.h"

namespace vantrel {

void RemoteConfigManager::InitializeServices() {
    // The callback may come after this component is destroyed; the reference then tests false and
    // the chain stops.
    vt::Ref<RemoteConfigManager> self(this);
    vt::RemoteConfigService::CheckAndFixDependenciesAsync([self](vt::DependencyStatus status) {
        if (!self) return;
        if (status != vt::DependencyStatus::Available) {
            vt::Log::Error(std::string("Could not resolve all remote configuration dependencies: ") +
                           vt::ToString(status));
            return;
        }
        self->app = true;
        self->SetDefaults();
    });
}

void RemoteConfigManager::SetDefaults() {
    // With the running version as default, the update check compares equal when no remote value
    // arrives.
    const std::map<std::string, std::string> defaults = {
        {Constant::RemoteConfig.WELCOME_KEY, kDefaultWelcome},
        {Constant::RemoteConfig.APP_VERSION_KEY, vt::Application::version()},
    };
    vt::Ref<RemoteConfigManager> self(this);
    vt::RemoteConfigService::SetDefaultsAsync(defaults, [self] {
        if (self) self->FetchDataAsync();
    });
}

void RemoteConfigManager::FetchDataAsync() {
    vt::Ref<RemoteConfigManager> self(this);
    // An expiration of zero: every start asks anew.
    vt::RemoteConfigService::FetchAsync(0, [self](bool) {
        // The success flag is ignored: a failed fetch still goes on to activation.
        if (self) self->ActivateRetrievedRemoteConfigValues();
    });
}

void RemoteConfigManager::ActivateRetrievedRemoteConfigValues() {
    vt::Ref<RemoteConfigManager> self(this);
    vt::RemoteConfigService::ActivateAsync([self](bool) {
        if (self) OnRemoteConfigInitialized.Invoke();
    });
}

std::string RemoteConfigManager::GetAppVersion() const {
    return vt::RemoteConfigService::GetString(Constant::RemoteConfig.APP_VERSION_KEY);
}

}  // namespace vantrel
