/*
 * Requests the notification permission when it is missing and logs what the push messaging service
 * reports. Listening starts whatever the answer to the request.
 */
#include "services/push_notification_manager.h"

#include "platform/log.h"
#include "platform/services/permissions.h"

namespace vantrel {

void PushNotificationManager::Start() {
    if (!vt::Permissions::HasUserAuthorizedPermission(kPostNotifications))
        vt::Permissions::RequestUserPermission(kPostNotifications);
    vt::PushMessaging::TokenReceived().Add(this, &PushNotificationManager::OnTokenReceived);
    vt::PushMessaging::MessageReceived().Add(this, &PushNotificationManager::OnMessageReceived);
}

// Undoes the two subscriptions of Start, so the service's events do not call into a destroyed
// component.
void PushNotificationManager::OnDestroy() {
    vt::PushMessaging::TokenReceived().Remove(this, &PushNotificationManager::OnTokenReceived);
    vt::PushMessaging::MessageReceived().Remove(this, &PushNotificationManager::OnMessageReceived);
}

// The token itself is a credential of this install: it is never written out.
void PushNotificationManager::OnTokenReceived(const void*, const vt::TokenReceivedEventArgs&) {
    vt::Log::Info("Received a registration token");
}

void PushNotificationManager::OnMessageReceived(const void*, const vt::MessageReceivedEventArgs& e) {
    // Logs the sender and leaves the message's content out.
    vt::Log::Info("Received a new message from: " + e.Message.From);
}

}  // namespace vantrel
