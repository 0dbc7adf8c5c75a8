/*
 * Signs in a local profile whose name and id live in Prefs, and remembers the signed-in user for
 * the rest of the run. The result is always delivered through MainThread::Post, so done never runs
 * inside Authenticate.
 */
#include "platform/services/games_service.h"

#include <cstdio>
#include <random>
#include <utility>

#include "platform/prefs.h"
#include "platform/services/main_thread.h"

namespace vt {
namespace {
struct State {
    bool available = true;
    bool authenticated = false;
    LocalUser user;
};
State& S() {
    static State s;
    return s;
}

// A fresh id for a new profile: random, so two installs never share one.
std::string NewUserId() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> byte(0, 255);
    std::string id;
    char hex[3];
    for (int i = 0; i < 8; ++i) {
        // Two digits with a leading zero, so byte 10 becomes "0a" and the id is 16 characters
        // long.
        std::snprintf(hex, sizeof hex, "%02x", byte(device));
        id += hex;
    }
    return id;
}
}  // namespace

void GamesService::Authenticate(std::function<void(bool, const LocalUser&)> done) {
    if (!S().available) {
        MainThread::Post([done = std::move(done)] {
            if (done) done(false, LocalUser{});
        });
        return;
    }
    // The id decides whether a profile exists; an existing one keeps its name.
    if (!Prefs::HasKey(kUserIdKey)) {
        Prefs::SetString(kUserIdKey, NewUserId());
        Prefs::SetString(kUserNameKey, "Player");
    }
    LocalUser user{Prefs::GetString(kUserNameKey, "Player"), Prefs::GetString(kUserIdKey), false};
    MainThread::Post([done = std::move(done), user] {
        // Set in the posted task, so isAuthenticated turns true just before done runs, not when
        // Authenticate returns.
        S().authenticated = true;
        S().user = user;
        if (done) done(true, user);
    });
}

bool GamesService::isAuthenticated() { return S().authenticated; }
const LocalUser& GamesService::localUser() { return S().user; }
void GamesService::SetSignInAvailable(bool available) { S().available = available; }

namespace detail {
void ResetGamesService() { S() = State{}; }
}  // namespace detail

}  // namespace vt
