#include "core/game_manager.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_manager.h"
#include "ads/reward.h"
#include "ads/reward_log.h"
#include "bow/arrow.h"
#include "bow/bow_arrow_controller.h"
#include "bow/bow_manager.h"
#include "bow/bow_position_updater.h"
#include "core/level_info.h"
#include "core/level_manager.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/screen_crossing_targets.h"
#include "level_objects/sequence_manager.h"
#include "level_objects/target.h"
#include "level_objects/teleport_object.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/prefs.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/required.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "tutorial/tutorial_manager.h"

namespace vantrel {

void GameManager::Awake() {
    pInstance = this;
    Target::OnTargetRegister.Add(this, &GameManager::AddTargetToDestroy);
    // Teleporting objects hop only while a level is being played: not paused, not over. The query reads
    // whichever controller is current, so it never outlives the one that set it.
    TeleportObject::pGameRunning = [] {
        GameManager* game = pInstance.get();
        return game && game->_GameState == GameState::Running;
    };
    SequenceManager::OnWrongSequence.Add(this, &GameManager::OnWrongSequence);
    ScreenCrossingTargets::OnReachedEdge.Add(this, &GameManager::OnTargetsReachedEdge);
    NonShootingItem::OnShooted.Add(this, &GameManager::OnNonShootingItemShooted);
}

bool GameManager::RequireReferences() const {
    return vt::RequireReferences(
        "GameManager",
        {VT_REQUIRED(m_LevelManager), VT_REQUIRED(m_BowManager), VT_REQUIRED(m_TutorialManager),
         VT_REQUIRED(m_DefaultArrowTemplate), VT_REQUIRED(m_LoadBoosterArrow)});
}

void GameManager::Start() {
    RequireReferences();
    if (m_LevelManager) m_LevelManager->OnLevelReady.Add(this, &GameManager::OnLevelReady);
    // A stored share outside [0, 1] (or not a number) is damage; the bar never shows it.
    mRewardProgress = vt::Mathf::Clamp01(vt::Prefs::GetFloat("RewardProgress", 0.0f));
}

void GameManager::OnDestroy() {
    Target::OnTargetRegister.Remove(this, &GameManager::AddTargetToDestroy);
    SequenceManager::OnWrongSequence.Remove(this, &GameManager::OnWrongSequence);
    ScreenCrossingTargets::OnReachedEdge.Remove(this, &GameManager::OnTargetsReachedEdge);
    NonShootingItem::OnShooted.Remove(this, &GameManager::OnNonShootingItemShooted);
    if (m_LevelManager) m_LevelManager->OnLevelReady.Remove(this, &GameManager::OnLevelReady);
    UnwireBow();
}

void GameManager::Update() {
    CountDownTimeMode();
    // The back key on a phone leaves the game at once, whatever is on screen.
    if (vt::Application::platform() == vt::RuntimePlatform::Android &&
        vt::Input::GetKeyDown(vt::KeyCode::Escape))
        vt::Application::Quit();
}

void GameManager::CountDownTimeMode() {
    if (_GameMode != eGameMode::TimeMode || mTimeUp || !ClockRunning()) return;
    if (mTimeLeft > 0.0f) {
        mTimeLeft -= vt::Time::deltaTime();
        ShowTimeLeft();
        return;
    }
    // Once per attempt, even if a dialog later sets the state back to Running: one expiry, one check.
    mTimeUp = true;
    _GameState = GameState::Loose;
    LevelFailDueTo(eLevelFailReason::LevelTimeOver);
    OnTimeComplete.Invoke();
    // The time can run out in the middle of an aim: the bow stops there, and its curve goes with it.
    if (BowManager* bows = BowManager::pInstance.get()) bows->HideParabolaPoints();
    StartCoroutine(CheckLevelFailWithDelay());
    OnTimeLeft.Invoke(0, 0);
}

// The last step may leave the time slightly below 0: it shows as 00:00.
void GameManager::ShowTimeLeft() {
    const float left = std::max(mTimeLeft, 0.0f);
    OnTimeLeft.Invoke(static_cast<int>(left / 60.0f), static_cast<int>(std::fmod(left, 60.0f)));
}

void GameManager::StartGameLevel() { m_LevelManager->StartGameLevel(); }

void GameManager::StartGameLevel(const LevelInfo& levelInfo) {
    m_LevelManager->pCurrentLevel(levelInfo._LevelNumber - 1);
    m_LevelManager->SetLevel();
}

void GameManager::EndAttempt() {
    StopAllCoroutines();
    for (Arrow* arrow : vt::FindObjectsOfType<Arrow>())
        if (arrow->isArrowMoving()) vt::Destroy(arrow->gameObject());
    mFailedThisAttempt = false;
    mTimeUp = false;
    // Until the next level is ready the clocks wait, whatever state the ended attempt left.
    mClockHeld = true;
    OnAttemptOver.Invoke();
}

void GameManager::OnLevelReady() {
    EndAttempt();
    mIsNonShootingItemShooted = false;
    mNumDestroyedTargets = 0;
    OnLevelStart.Invoke();

    _GameState = GameState::Running;
    if (m_BowArrowController) m_BowArrowController->RemoveArrow();

    if (m_BowArrowController) vt::Destroy(m_BowArrowController->gameObject());
    PlaceNewBow();
    StartCoroutine(LoadArrowAfterDelay());
    OnGameStart.Invoke();
    mClockHeld = false;
    if (_GameMode == eGameMode::TimeMode) ShowTimeLeft();

    BowArrowController* bow = m_BowArrowController.get();
    if (!bow) return;
    const std::string message = m_LevelManager->pLevelData()._LevelMessage;
    if (message.empty()) {
        // A rule's dialog opened by the level holds the bow; its OK starts it.
        if (m_RuleDialogOpen && m_RuleDialogOpen())
            bow->SetEnabled(false);
        else
            bow->OnGameStart();
    } else {
        // The clocks wait with the bow: the player has not been able to shoot yet.
        mClockHeld = true;
        bow->SetEnabled(false);
        OnLevelMessage.Invoke(message);
    }
}

void GameManager::OnLevelMessageClosed() {
    mClockHeld = false;
    if (m_BowArrowController) m_BowArrowController->OnGameStart();
}

void GameManager::PlaceNewBow() {
    UnwireBow();
    m_BowArrowController = m_BowManager->LoadBow();
    UpdateLevelFailBowSprite();
    if (!m_BowArrowController) return;
    m_LevelManager->SetPlayerPosition(*m_BowArrowController);
    WireBow(*m_BowArrowController);
}

void GameManager::WireBow(BowArrowController& bow) {
    const LevelData& level = m_LevelManager->pLevelData();
    bow.SetLevelRules(level._ShowControlsTutorial, level._ParabolaPointsDeltaTime);
    bow.pGameRunning = [self = vt::Ref<GameManager>(this)] {
        return self && self->_GameState == GameState::Running;
    };
    bow.OnArrowRelease.Add(this, &GameManager::OnArrowRelease);
    bow.OnShowButtons.Add(this, &GameManager::ShowButtons);
    OnArrowsFinish.Add(&bow, &BowArrowController::StopControls);
    OnTimeComplete.Add(&bow, &BowArrowController::StopControls);
    OnLevelComplete.Add(&bow, &BowArrowController::OnLevelComplete);
    OnLevelFailed.Add(&bow, &BowArrowController::OnLevelFailed);
    mWiredBow = &bow;
}

void GameManager::UnwireBow() {
    if (!mWiredBow) return;
    OnArrowsFinish.Remove(mWiredBow, &BowArrowController::StopControls);
    OnTimeComplete.Remove(mWiredBow, &BowArrowController::StopControls);
    OnLevelComplete.Remove(mWiredBow, &BowArrowController::OnLevelComplete);
    OnLevelFailed.Remove(mWiredBow, &BowArrowController::OnLevelFailed);
    mWiredBow = nullptr;
}

void GameManager::LoadArrow() {
    BowArrowController* bow = m_BowArrowController.get();
    if (!bow) return;
    if (!m_LoadBoosterArrow || !m_LoadBoosterArrow(*bow)) bow->SetArrow(m_DefaultArrowTemplate, false);
}

vt::Routine GameManager::LoadArrowAfterDelay() {
    co_await vt::WaitForSeconds(1.0f);
    LoadArrow();
    if (_GameState == GameState::Running) ShowButtons(true);
}

void GameManager::LoadNewBow() {
    if (m_BowArrowController) vt::Destroy(m_BowArrowController->gameObject());
    PlaceNewBow();
    if (!m_BowArrowController) return;
    LoadArrow();
    m_BowArrowController->OnGameStart();
}

bool GameManager::ArrowCanFollow() const {
    if (_GameState != GameState::Running || mIsNonShootingItemShooted) return false;
    return _GameMode == eGameMode::TimeMode || mArrowUsed < m_LevelManager->pTotalArrows();
}

void GameManager::OnArrowRelease() {
    OnArrowShot.Invoke();
    if (_GameMode == eGameMode::ClassicMode) {
        ++mArrowUsed;
        OnArrowUsed.Invoke();
        const int total = m_LevelManager->pTotalArrows();
        if (mArrowUsed == total) {
            _GameState = GameState::Loose;
            LevelFailDueTo(eLevelFailReason::OutOfArrow);
            OnArrowsFinish.Invoke();
            StartCoroutine(CheckLevelFailWithDelay());
        }
        if (mArrowUsed >= total) return;
    }
    StartCoroutine(LoadArrowAfterDelay());
}

void GameManager::AddTargetToDestroy(Target* target) {
    if (!target) return;
    ++mTargetsToDestroy;
    target->OnTargetDestroy.Add(this, &GameManager::OnTargetDestroy);
}

void GameManager::OnTargetDestroy() {
    ++mNumDestroyedTargets;
    if (mNumDestroyedTargets != mTargetsToDestroy) return;
    if (vt::FindObjectOfType<NonShootingItem>())
        StartCoroutine(CheckLevelCompleteWthDelay());
    else
        LevelComplete();
}

void GameManager::ShowButtons(bool show) { OnShowButtons.Invoke(show); }

void GameManager::SetBowArrowController(BowArrowController* controller) { m_BowArrowController = controller; }

void GameManager::Reset() {
    EndAttempt();
    m_TutorialManager->StopTutorial();
    mTargetsToDestroy = 0;
    mNumDestroyedTargets = 0;
    mArrowUsed = 0;
}

// Each way out of a level raises its event once the level is rebuilt or removed: the screens it leaves
// close and the menu it goes to opens.
void GameManager::RestartLevel() {
    Reset();
    m_LevelManager->SetLevel();
    OnRestartLevel.Invoke();
}

namespace {
// The spots of the level in play (a level just left may still be in the scene until the frame ends).
std::vector<BowPositionUpdater*> LevelSpots(const LevelManager* levels) {
    vt::GameObject* level = levels ? levels->levelObject() : nullptr;
    return level ? level->GetComponentsInChildren<BowPositionUpdater>() : std::vector<BowPositionUpdater*>{};
}
}  // namespace

void GameManager::OnBowRepositionButton() {
    for (BowPositionUpdater* spot : LevelSpots(m_LevelManager.get())) spot->Init();
    OnBowRepositionButtonEvent.Invoke();
}

bool GameManager::LevelHasBowSpots() const { return !LevelSpots(m_LevelManager.get()).empty(); }

void GameManager::GoToMainMenu() {
    Reset();
    m_LevelManager->RemoveLevelFromScene();
    OnGotoMainMenu.Invoke();
}

void GameManager::GoToLevelSelectionScreen() {
    Reset();
    m_LevelManager->RemoveLevelFromScene();
    OnGoToLevelSelection.Invoke();
}

// ---- outcome ----

void GameManager::LevelFailDueTo(eLevelFailReason reason) {
    mLevelFail = -1;
    for (size_t i = 0; i < m_LevelFailReasonList.size(); ++i) {
        if (m_LevelFailReasonList[i]._Reason == reason) {
            mLevelFail = static_cast<int>(i);
            return;
        }
    }
}

const LevelFailData* GameManager::GetLevelFailReason() const {
    if (mLevelFail < 0 || mLevelFail >= static_cast<int>(m_LevelFailReasonList.size())) return nullptr;
    return &m_LevelFailReasonList[static_cast<size_t>(mLevelFail)];
}

void GameManager::UpdateLevelFailBowSprite() {
    if (!m_BowArrowController) return;
    vt::SpriteRenderer* renderer = m_BowArrowController->m_SpriteRenderer();
    for (LevelFailData& entry : m_LevelFailReasonList) {
        if (entry._Reason == eLevelFailReason::OutOfArrow) {
            entry._Sprite = renderer ? renderer->sprite : nullptr;
            return;
        }
    }
}

vt::Routine GameManager::CheckLevelFailWithDelay() {
    co_await vt::WaitForSeconds(3.0f);
    if (mNumDestroyedTargets < mTargetsToDestroy) LevelFailed();
}

vt::Routine GameManager::CheckLevelCompleteWthDelay() {
    co_await vt::WaitForSeconds(3.0f);
    if (!mIsNonShootingItemShooted) LevelComplete();
}

void GameManager::LevelFailed() {
    _GameState = GameState::Loose;
    OnAttemptOver.Invoke();
    m_TutorialManager->StopTutorial();
    mFailedThisAttempt = true;
    // Counted before the event: the game-over screen offers a skip from the second failure in a row.
    ++mLevelFailCount;
    // Every tenth failure earns an interstitial, except on the first levels, which a new player should
    // learn without interruptions. It shows with the game-over screen; the retry that follows does not.
    ++mFullScreenAdCounter;
    const bool pastFirstLevels =
        m_LevelManager && m_LevelManager->pCurrentLevel() >= kLevelsWithoutInterstitial;
    if (mFullScreenAdCounter % 10 == 0 && pastFirstLevels)
        if (AdsManager* ads = AdsManager::instance.get()) ads->m_InterstitialAdManager.ShowInterstitialAd();
    OnLevelFailed.Invoke();
    ShowButtons(false);
}

void GameManager::OnNonShootingItemShooted() {
    if (m_BowArrowController) m_BowArrowController->SetEnabled(false);
    mIsNonShootingItemShooted = true;
    LevelFailDueTo(eLevelFailReason::NonShootingItems);
    StartCoroutine(FailAfterForbiddenHit());
}

void GameManager::OnWrongSequence() {
    // A second wrong hit (two targets in one step) does not fail the level again.
    if (mFailedThisAttempt) return;
    LevelFailDueTo(eLevelFailReason::WrongSequence);
    LevelFailed();
}

void GameManager::OnTargetsReachedEdge() {
    if (mFailedThisAttempt) return;
    LevelFailDueTo(eLevelFailReason::TargetsEscaped);
    LevelFailed();
}

vt::Routine GameManager::FailAfterForbiddenHit() {
    co_await vt::WaitForSeconds(3.0f);
    // A rule that failed the level meanwhile (a wrong-order hit, a group off the screen) has said it.
    if (!mFailedThisAttempt) LevelFailed();
}

void GameManager::LevelComplete() {
    // A level failed in this attempt stays failed: a later completion (the last dot bursting in the same
    // step as a wrong-order hit, or within a failure's grace) neither wins nor celebrates over it.
    if (mFailedThisAttempt) return;
    _GameState = GameState::Win;
    OnAttemptOver.Invoke();
    m_TutorialManager->StopTutorial();
    if (BowManager* bows = BowManager::pInstance.get()) bows->HideParabolaPoints();
    StartCoroutine(ShowLevelCompleteUIV2(mArrowUsed));
    if (AdsManager* ads = AdsManager::instance.get()) ads->m_BannerAdManager.Hide();
    StartCoroutine(PlayLevelCompleteParticles());
    OnLevelComplete.Invoke();
    ShowButtons(false);
}

vt::Routine GameManager::PlayLevelCompleteParticles() {
    co_await vt::WaitForSeconds(0.5f);
    for (const auto& fx : m_LevelCompleteParticles)
        if (fx) fx->Play();
    SoundManager::Play(m_LevelCompleteSFX, SoundType::OneShotSFX);
}

vt::Routine GameManager::ShowLevelCompleteUIV2(int arrowsUsed) {
    co_await vt::WaitForSeconds(2.0f);
    // A level failed in this attempt keeps its game-over screen and does not move the index.
    if (mFailedThisAttempt) co_return;
    // The win stands: its score and stars go to the progress list, which keeps the best of each.
    const int level = m_LevelManager->pCurrentLevel();
    LevelInfo::RecordWin(level, m_LevelManager->CalculateScore(arrowsUsed),
                         m_LevelManager->GetLevelStars(level + 1, arrowsUsed));
    OnShowLevelComplete.Invoke();
    m_LevelManager->IncreaseLevelIndex();
}

void GameManager::OnRewardProgressVideoComplete(const Reward& reward) {
    LogRewardEarned(reward);
    const float saved = mRewardProgress;
    mRewardProgress = std::min(mRewardProgress + 0.1f, 1.0f);
    OnRewardProgressChanged.Invoke(saved, mRewardProgress);
    if (mRewardProgress >= 1.0f) mRewardProgress = 0.0f;
    vt::Prefs::SetFloat("RewardProgress", mRewardProgress);
}

void GameManager::OnRewardProgressComplete() { OnRewardProgressFull.Invoke(); }

void GameManager::IncreaseLevelIndex() { m_LevelManager->IncreaseLevelIndex(); }

void GameManager::GoToNextLevel() {
    Reset();
    mLevelFailCount = 0;
    m_LevelManager->SetLevel();
    OnGoToNextLevel.Invoke();
}

}  // namespace vantrel
