// Asks once for the permission to post notifications and listens to the push messaging service.
#pragma once

#include "platform/component.h"
#include "platform/services/push_messaging.h"

namespace vantrel {

class PushNotificationManager : public vt::Behaviour<PushNotificationManager> {
public:
    static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

    void Start() override;
    void OnDestroy() override;

    void OnTokenReceived(const void* sender, const vt::TokenReceivedEventArgs& token);
    void OnMessageReceived(const void* sender, const vt::MessageReceivedEventArgs& e);
};

}  // namespace vantrel
