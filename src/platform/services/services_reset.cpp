/*
 * Resets the outside services one after another through functions declared by hand here; their
 * definitions must keep matching signatures.
 */
#include "platform/internal/reset_parts.h"

namespace vt::detail {

void ResetRemoteConfigService();
void ResetPermissions();
void ResetPushMessaging();
void ResetLocalNotifications();
void ResetGamesService();

void ResetOutsideServices() {
    ResetRemoteConfigService();
    ResetPermissions();
    ResetPushMessaging();
    ResetLocalNotifications();
    ResetGamesService();
}

}  // namespace vt::detail
