// The game controller: owns the game state and mode, starts levels, replaces the bow at every level start,
// loads arrows, counts arrows and targets, and raises the game events the bow, power-ups and screens follow.
// It calls no screen: the scene's assembly subscribes the screens to its events.
#pragma once

#include <functional>
#include <string>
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
class Target;
class TutorialManager;
struct LevelInfo;
struct Reward;

class GameManager : public vt::Behaviour<GameManager> {
public:
    // The scene singleton: the last one created wins; reads as none once it is destroyed.
    static inline vt::Ref<GameManager> pInstance;

    // Settings.
    vt::Ref<LevelManager> m_LevelManager;
    vt::Ref<BowArrowController> m_BowArrowController;
    vt::Ref<vt::GameObject> m_DefaultArrowTemplate;
    vt::Ref<TutorialManager> m_TutorialManager;
    vt::Ref<BowManager> m_BowManager;
    // Where the screens that a level brings with it go (a level timer's): a holder on the screens' canvas,
    // above the HUD and below the dialogs and end screens. Unset, they go to the scene's root.
    vt::Ref<vt::GameObject> m_LevelScreens;
    // Loads the armed booster's arrow into the bow, returning whether one was armed; unset, the bow's own
    // arrow is loaded. The booster stock answers it (wired with the scene).
    std::function<bool(BowArrowController&)> m_LoadBoosterArrow;
    // Whether a level rule's dialog is open (wired with the scene): the bow then waits for its OK instead
    // of starting when the level is ready.
    std::function<bool()> m_RuleDialogOpen;
    std::vector<LevelFailData> m_LevelFailReasonList;
    std::vector<vt::Ref<vt::ParticleEffect>> m_LevelCompleteParticles;
    AudioClipRef m_LevelCompleteSFX;

    // Run-time state, public as other parts of the game read and write it.
    int mTargetsToDestroy = 0;
    int mNumDestroyedTargets = 0;
    float mRewardProgress = 0.0f;
    int mFullScreenAdCounter = 0;
    // Levels (from the first) on which no interstitial is shown.
    static constexpr int kLevelsWithoutInterstitial = 3;
    int mLevelFailCount = 0;
    bool mIsNonShootingItemShooted = false;
    int mLevelFail = -1;  // index of the recorded entry in m_LevelFailReasonList; -1: none
    GameState _GameState = GameState::None;
    eGameMode _GameMode = eGameMode::ClassicMode;

    float pTimeLeft() const { return mTimeLeft; }
    void pTimeLeft(float seconds) { mTimeLeft = seconds; }
    int pArrowUsed() const { return mArrowUsed; }
    bool pApplicationPause() const { return mApplicationPause; }
    // Whether this attempt has failed. The state reads Loose earlier, from the last arrow's release, while
    // that arrow may still win the level.
    bool failedThisAttempt() const { return mFailedThisAttempt; }

    // Game events (parameterless).
    vt::Event<> OnGameStart;
    vt::Event<> OnArrowsFinish;
    vt::Event<> OnTimeComplete;
    vt::Event<> OnLevelComplete;
    vt::Event<> OnLevelFailed;
    vt::Event<> OnGoToNextLevel;
    vt::Event<> OnRestartLevel;
    vt::Event<> OnGotoMainMenu;
    vt::Event<> OnGoToLevelSelection;
    vt::Event<> OnBowRepositionButtonEvent;
    vt::Event<> OnBreakableButtonEvent;
    // A built level is about to run: raised before the state turns Running and the bow is placed.
    vt::Event<> OnLevelStart;
    // The level opens with a message: the bow stays disabled until the message is confirmed
    // (OnLevelMessageClosed).
    vt::Event<const std::string&> OnLevelMessage;
    // Time mode: the time left, in whole minutes and seconds, at level start and every running frame.
    vt::Event<int, int> OnTimeLeft;
    // An arrow left the bow (first thing on release), and, in classic mode, it was counted.
    vt::Event<> OnArrowShot;
    vt::Event<> OnArrowUsed;
    // The attempt is over or replaced: whatever was armed for it and not shot is refunded.
    vt::Event<> OnAttemptOver;
    // The gameplay buttons are shown or hidden.
    vt::Event<bool> OnShowButtons;
    // Two seconds after a win with no failure since the attempt began: the item-progress screen opens.
    vt::Event<> OnShowLevelComplete;
    // The reward bar moves from the first value to the second; when a move fills it, the owner of the
    // bar's screen calls OnRewardProgressComplete.
    vt::Event<float, float> OnRewardProgressChanged;
    // A full reward bar draws a power-up for the reward dialog.
    vt::Event<> OnRewardProgressFull;

    void Awake() override;
    void Start() override;
    // Logs an error for every scene reference this controller needs that is missing; true when none is.
    bool RequireReferences() const;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { mApplicationPause = paused; }

    // Level flow.
    void StartGameLevel();
    void StartGameLevel(const LevelInfo& levelInfo);
    void OnLevelReady();
    void LoadNewBow();
    // The level's opening message was confirmed: the bow starts and the clocks run.
    void OnLevelMessageClosed();
    // Whether a level's clock counts now: the level runs, is built and ready, and neither an opening message
    // nor a rule's dialog is waiting for the player.
    bool ClockRunning() const {
        return _GameState == GameState::Running && !mClockHeld && !(m_RuleDialogOpen && m_RuleDialogOpen());
    }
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
    // The bow-reposition button: reveals every bow spot of the level (but the one the bow stands on) and
    // raises OnBowRepositionButtonEvent.
    void OnBowRepositionButton();
    // Whether the level in play has bow spots (the HUD shows the reposition button only then).
    bool LevelHasBowSpots() const;

    // Outcome.
    void LevelFailDueTo(eLevelFailReason reason);
    // The recorded failure entry, or nullptr.
    const LevelFailData* GetLevelFailReason() const;
    void UpdateLevelFailBowSprite();
    void LevelFailed();
    // A forbidden object was hit: the bow stops at once and the level fails 3 s later, whatever happens.
    void OnNonShootingItemShooted();
    // A sequence target was hit out of turn: the level fails at once with WrongSequence.
    void OnWrongSequence();
    // A marching group reached its screen edge with dots left: the level fails at once with TargetsEscaped.
    void OnTargetsReachedEdge();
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
    void PlaceNewBow();
    // The time-mode countdown of one frame; at 0 the level is lost unless its last target bursts within
    // the grace period.
    void CountDownTimeMode();
    void ShowTimeLeft();
    // The bow plays in this game: it asks the game state, reports its shots and follows the outcome events.
    void WireBow(BowArrowController& bow);
    void UnwireBow();
    vt::Routine LoadArrowAfterDelay();
    vt::Routine CheckLevelFailWithDelay();
    vt::Routine CheckLevelCompleteWthDelay();
    vt::Routine FailAfterForbiddenHit();
    vt::Routine PlayLevelCompleteParticles();
    // Waits 2 s, records the win (won with this many arrows) and opens the item-progress screen.
    vt::Routine ShowLevelCompleteUIV2(int arrowsUsed);

    BowArrowController* mWiredBow = nullptr;  // identity only, for removing its listeners
    bool mFailedThisAttempt = false;
    float mTimeLeft = 0.0f;
    bool mTimeUp = false;     // this attempt's time-mode clock ran out (handled once)
    bool mClockHeld = false;  // the attempt's level is being built, or its opening message is up
    int mArrowUsed = 0;
    bool mApplicationPause = false;
};

}  // namespace vantrel
