/*
 * Asks the player through the asker and stores the answer as 1 or 0 in the preferences, where the
 * query methods read it. One flag covers all permissions: while a question is open, further
 * requests are dropped, not queued.
 */
#include "platform/services/permissions.h"

#include <utility>

#include "platform/log.h"
#include "platform/prefs.h"

namespace vt {
namespace {
Permissions::Asker& TheAsker() {
    static Permissions::Asker asker;
    return asker;
}
bool& Asking() {
    static bool asking = false;
    return asking;
}
}  // namespace

void Permissions::SetAsker(Asker asker) { TheAsker() = std::move(asker); }

bool Permissions::HasUserAuthorizedPermission(const std::string& permission) {
    // An unanswered permission reads as 0, so it counts as not granted.
    return Prefs::GetInt(PrefsKey(permission), 0) == 1;
}

bool Permissions::WasAsked(const std::string& permission) { return Prefs::HasKey(PrefsKey(permission)); }

void Permissions::RequestUserPermission(const std::string& permission) {
    if (WasAsked(permission) || Asking()) return;
    if (!TheAsker()) {
        Log::Info("No permission dialog is set up; " + permission + " stays unasked");
        return;
    }
    // Set before the call, so an asker that answers at once clears it properly.
    Asking() = true;
    TheAsker()(permission, [permission](bool granted) {
        Asking() = false;
        Prefs::SetInt(PrefsKey(permission), granted ? 1 : 0);
        Log::Info(permission + (granted ? " granted" : " refused"));
    });
}

namespace detail {
void ResetPermissions() {
    TheAsker() = nullptr;
    Asking() = false;
}
}  // namespace detail

}  // namespace vt
