// The games service: sign-in of the local player. On the desktop the player is a local profile, made on
// the first sign-in and kept in the preference store; sign-in completes on a later frame, as a service
// call would.
#pragma once

#include <functional>
#include <string>

namespace vt {

struct LocalUser {
    std::string userName;
    std::string id;
    bool underage = false;
};

class GamesService {
public:
    static constexpr const char* kUserNameKey = "Profile_UserName";
    static constexpr const char* kUserIdKey = "Profile_UserId";

    // Signs the local player in; done(true, user) on the main thread, or done(false, {}) when sign-in is
    // switched off.
    static void Authenticate(std::function<void(bool success, const LocalUser& user)> done);
    static bool isAuthenticated();
    static const LocalUser& localUser();

    // Whether sign-in succeeds (a platform without a games service, or a test, switches it off).
    static void SetSignInAvailable(bool available);
};

}  // namespace vt
