#include "services/leaderboard_manager.h"

#include "platform/log.h"
#include "platform/services/games_service.h"

namespace vantrel {

void LeaderboardManager::Start() { StartCoroutine(SignIn()); }

vt::Routine LeaderboardManager::SignIn() {
    co_await vt::WaitForSeconds(1.0f);
    vt::GamesService::Authenticate([](bool success, const vt::LocalUser& user) {
        if (!success) {
            vt::Log::Error("Authentication failed");
            return;
        }
        vt::Log::Info("Authentication successful");
        vt::Log::Info("Username: " + user.userName + "\nUser ID: " + user.id +
                      "\nIsUnderage: " + (user.underage ? "True" : "False"));
    });
}

}  // namespace vantrel
