// The level end screens of the gameplay scene: game over, the two level-complete screens, the reward bar
// and the reward dialog, laid out for the 1280 x 720 canvas.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

class LevelManager;
class UIGameOver;
class UILevelComplete;
class UILevelCompleteV2;
class UIManager;
class UIPowerupRewardClaimDb;
class UIRewardProgress;

struct EndScreens {
    UIGameOver* gameOver = nullptr;
    UILevelCompleteV2* levelComplete = nullptr;
    UILevelComplete* scoredLevelComplete = nullptr;
    UIRewardProgress* rewardProgress = nullptr;
    UIPowerupRewardClaimDb* claimDialog = nullptr;
};

// Builds the screens under the canvas and registers them with the screen holder.
EndScreens BuildEndScreens(vt::Transform& canvas, UIManager& ui);
// Gives the screens the level manager, which the scene creates after its screens.
void ConnectEndScreens(const EndScreens& screens, LevelManager* levels);

}  // namespace vantrel
