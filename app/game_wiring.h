// The gameplay scene's wiring between the game controller and what follows it: the screens, the power-up
// panel, the booster stock and the reward dialog subscribe to the controller's events here, so the
// controller itself reaches no screen.
#pragma once

namespace vantrel {

class BowManager;
class GameManager;
class RewardManager;
class SkinsManager;
class UIPowerUp;
class UIScoreBoard;

struct GameWiring {
    GameManager* game = nullptr;
    BowManager* bows = nullptr;
    SkinsManager* skins = nullptr;
    RewardManager* powerUps = nullptr;  // the power-up catalogue the full reward bar draws from
    UIPowerUp* powerUpPanel = nullptr;
    UIScoreBoard* scoreBoard = nullptr;
};

void WireGame(const GameWiring& wiring);

// Runtime permissions are asked with the game's question dialog (the first in the active scene): Yes
// grants, No refuses.
void InstallPermissionDialog();
// Told once, over the level-complete screen, when the last level has been completed.
inline constexpr const char* kAllLevelsFinishedMessage =
    "You have finished every level! From now on you replay levels at random.";
// The question asked for the notification permission.
inline constexpr const char* kNotificationQuestion = "MAY VANTREL SEND YOU A DAILY REMINDER?";

}  // namespace vantrel
