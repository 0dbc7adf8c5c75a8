// The game controller: owns the game state and mode, starts levels, replaces the bow at every level start,
// loads arrows, counts arrows and targets, and raises the game events the bow, power-ups and screens follow.
#pragma once

#include <vector>

#include "audio/sound_manager.h"
#include "core/game_types.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"

namespace vt {
class GameObject;
class ParticleEffect;
}  // namespace vt

namespace vantrel {

class BowArrowController;
class BowManager;
class LevelManager;
class RewardManager;
class Target;
class TutorialManager;
class UIPowerUp;
class UIScoreBoard;
struct LevelInfo;
struct Reward;

class GameManager : public vt::Behaviour<GameManager> {
public:
    // The scene singleton: the last one created wins; reads as none once it is destroyed.
    static inline vt::Ref<GameManager> pInstance;

    // Settings.
    vt::Ref<LevelManager> m_LevelManager;
    vt::Ref<RewardManager> m_PowerUpManager;
    vt::Ref<BowArrowController> m_BowArrowController;
    vt::Ref<vt::GameObject> m_DefaultArrowTemplate;
    vt::Ref<TutorialManager> m_TutorialManager;
    vt::Ref<UIPowerUp> m_UIPowerUp;
    vt::Ref<UIScoreBoard> m_UIScoreBoard;
    vt::Ref<BowManager> m_BowManager;
    std::vector<LevelFailData> m_LevelFailReasonList;
    std::vector<vt::Ref<vt::ParticleEffect>> m_LevelCompleteParticles;
    AudioClipRef m_LevelCompleteSFX;

    // Run-time state, public as other parts of the game read and write it.
    int mTargetsToDestroy = 0;
    int mNumDestroyedTargets = 0;
    float mRewardProgress = 0.0f;
    int mFullScreenAdCounter = 0;
    int mLevelFailCount = 0;
    bool mIsNonShootingItemShooted = false;
    int mLevelFail = -1;  // index of the recorded entry in m_LevelFailReasonList; -1: none
    GameState _GameState = GameState::None;
    eGameMode _GameMode = eGameMode::ClassicMode;

    float pTimeLeft() const { return mTimeLeft; }
    void pTimeLeft(float seconds) { mTimeLeft = seconds; }
    int pArrowUsed() const { return mArrowUsed; }
    bool pApplicationPause() const { return mApplicationPause; }

    // Game events (parameterless).
    vt::Event<> OnGameStart;
    vt::Event<> OnArrowsFinish;
    vt::Event<> OnTimeComplete;
    vt::Event<> OnLevelComplete;
    vt::Event<> OnLevelFailed;
    vt::Event<> OnGoToNextLevel;
    vt::Event<> OnRestartLevel;
    vt::Event<> OnGotoMainMenu;
    vt::Event<> OnBowRepositionButtonEvent;
    vt::Event<> OnBreakableButtonEvent;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { mApplicationPause = paused; }

    // Level flow.
    void StartGameLevel();
    void StartGameLevel(const LevelInfo& levelInfo);
    void OnLevelReady();
    void LoadNewBow();
    void OnArrowRelease();
    // Whether this attempt will still load an arrow: the level runs and, in classic mode, arrows are left.
    bool ArrowCanFollow() const;
    void AddTargetToDestroy(Target* target);
    void ResetTargetToDestroy() { mTargetsToDestroy = 0; }
    void OnTargetDestroy();
    void ShowButtons(bool show);
    void SetBowArrowController(BowArrowController* controller);
    void Reset();
    void RestartLevel();
    void GoToMainMenu();
    void GoToLevelSelectionScreen();

    // Outcome.
    void LevelFailDueTo(eLevelFailReason reason);
    // The recorded failure entry, or nullptr.
    const LevelFailData* GetLevelFailReason() const;
    void UpdateLevelFailBowSprite();
    void LevelFailed();
    // A forbidden object was hit: the bow stops at once and the level fails 3 s later, whatever happens.
    void OnNonShootingItemShooted();
    void LevelComplete();
    void IncreaseLevelIndex();
    void GoToNextLevel();
    // The reward bar: a rewarded video from the reward-progress screen adds a tenth; a full bar draws a
    // random power-up for the reward dialog.
    void OnRewardProgressVideoComplete(const Reward& reward);
    void OnRewardProgressWatchVideo() {}
    void OnRewardProgressComplete();

private:
    // Ends the attempt in play: its pending checks, reloads and screen routines stop, arrows still in the
    // air leave and an unshot booster goes back into the stock, so nothing of it can judge the next one.
    void EndAttempt();
    // The bow's next arrow: the armed booster's when one is armed, else the bow's own.
    void LoadArrow();
    void ShowLevelMessage(const std::string& message);
    void PlaceNewBow();
    vt::Routine LoadArrowAfterDelay();
    vt::Routine CheckLevelFailWithDelay();
    vt::Routine CheckLevelCompleteWthDelay();
    vt::Routine FailAfterForbiddenHit();
    vt::Routine PlayLevelCompleteParticles();
    vt::Routine ShowLevelCompleteUIV2();

    float mTimeLeft = 0.0f;
    int mArrowUsed = 0;
    bool mApplicationPause = false;
};

}  // namespace vantrel
