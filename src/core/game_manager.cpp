#include "core/game_manager.h"

#include "ads/ads_manager.h"
#include "ads/reward.h"
#include "ads/reward_log.h"
#include "bow/arrow.h"
#include "bow/bow_arrow_controller.h"
#include "bow/bow_manager.h"
#include "core/currency_manager.h"
#include "core/level_info.h"
#include "core/level_manager.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/target.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/log.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "powerups/booster_manager.h"
#include "powerups/reward_manager.h"
#include "powerups/ui_power_up.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_powerup_reward_claim_db.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_level_selection.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/screens/ui_reward_progress.h"
#include "ui/screens/ui_score_board.h"
#include "ui/ui_manager.h"

namespace vantrel {
namespace {
UIGamePlay* Hud() {
    UIManager* ui = UIManager::Instance.get();
    return ui ? ui->_UIGamePlay.get() : nullptr;
}

// A booster pressed and paid for whose arrow was never shot goes back into the stock.
void RefundArmedBooster() {
    if (BoosterManager* boosters = BoosterManager::pInstance.get()) boosters->RefundArmed();
}
}  // namespace

void GameManager::Awake() { pInstance = this; }

void GameManager::Start() {
    if (m_LevelManager) m_LevelManager->OnLevelReady.Add(this, &GameManager::OnLevelReady);
    mRewardProgress = vt::Prefs::GetFloat("RewardProgress", 0.0f);
}

void GameManager::OnDestroy() {
    if (m_LevelManager) m_LevelManager->OnLevelReady.Remove(this, &GameManager::OnLevelReady);
}

void GameManager::Update() {
    // The back key on a phone leaves the game at once, whatever is on screen.
    if (vt::Application::platform() == vt::RuntimePlatform::Android && vt::Input::GetKeyDown(vt::KeyCode::Escape))
        vt::Application::Quit();
}

void GameManager::StartGameLevel() {
    if (m_LevelManager) m_LevelManager->StartGameLevel();
}

void GameManager::StartGameLevel(const LevelInfo& levelInfo) {
    if (!m_LevelManager) return;
    m_LevelManager->pCurrentLevel(levelInfo._LevelNumber - 1);
    m_LevelManager->SetLevel();
}

void GameManager::EndAttempt() {
    StopAllCoroutines();
    for (Arrow* arrow : vt::FindObjectsOfType<Arrow>())
        if (arrow->isArrowMoving()) vt::Destroy(arrow->gameObject());
    RefundArmedBooster();
}

void GameManager::OnLevelReady() {
    EndAttempt();
    mIsNonShootingItemShooted = false;
    mNumDestroyedTargets = 0;

    if (UIGamePlay* hud = Hud()) {
        hud->SetVisibility(true);
        hud->SetNumOfArrows(m_LevelManager ? m_LevelManager->pTotalArrows() : 0);
        hud->SetLevelNumber(m_LevelManager ? m_LevelManager->pCurrentLevel() + 1 : 0);
        if (CurrencyManager* coins = CurrencyManager::pInstance.get()) hud->SetTotalCoins(coins->pTotalCoins());
    }
    const bool controlsDone = m_TutorialManager && m_TutorialManager->IsTutorialCompleted("Controls");
    if (m_UIPowerUp) m_UIPowerUp->SetVisibility(controlsDone);

    _GameState = GameState::Running;
    if (m_BowArrowController) m_BowArrowController->RemoveArrow();

    if (m_UIPowerUp) {
        auto stateFor = [&](const char* tutorial) {
            return m_TutorialManager && m_TutorialManager->IsTutorialCompleted(tutorial) ? State::INTERACTIVE
                                                                                          : State::NON_INTERACTIVE;
        };
        m_UIPowerUp->SetLongTrajectoryButtonState(stateFor("LongTrajectoryArrow"));
        m_UIPowerUp->SetHammerButtobState(stateFor("HammerButtonPress"));
    }

    if (m_BowArrowController) vt::Destroy(m_BowArrowController->gameObject());
    PlaceNewBow();
    StartCoroutine(LoadArrowAfterDelay());
    OnGameStart.Invoke();

    BowArrowController* bow = m_BowArrowController.get();
    if (!bow) return;
    const std::string message = m_LevelManager ? m_LevelManager->pLevelData()._LevelMessage : std::string();
    if (message.empty()) {
        bow->OnGameStart();
    } else {
        bow->SetEnabled(false);
        ShowLevelMessage(message);
    }
}

void GameManager::PlaceNewBow() {
    m_BowArrowController = m_BowManager ? m_BowManager->LoadBow() : nullptr;
    UpdateLevelFailBowSprite();
    if (m_BowArrowController && m_LevelManager) m_LevelManager->SetPlayerPosition(*m_BowArrowController);
}

void GameManager::ShowLevelMessage(const std::string& message) {
    UIConfirmDB* dialog = vt::FindObjectOfType<UIConfirmDB>(true);
    if (!dialog) return;
    dialog->SetDescription(message);
    dialog->SetVisibility(true);
    dialog->SetButtonVisibility(false, false, true);
    vt::Ref<BowArrowController> bow = m_BowArrowController;
    dialog->OnOk = [bow] {
        if (bow) bow->OnGameStart();
    };
}

void GameManager::LoadArrow() {
    BowArrowController* bow = m_BowArrowController.get();
    if (!bow) return;
    BoosterManager* boosters = BoosterManager::pInstance.get();
    if (!boosters || !boosters->LoadArmedArrow(*bow)) bow->SetArrow(m_DefaultArrowTemplate, false);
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
    return _GameMode == eGameMode::TimeMode || !m_LevelManager || mArrowUsed < m_LevelManager->pTotalArrows();
}

void GameManager::OnArrowRelease() {
    if (BoosterManager* boosters = BoosterManager::pInstance.get()) boosters->OnArrowShot();
    if (_GameMode == eGameMode::ClassicMode) {
        ++mArrowUsed;
        if (UIGamePlay* hud = Hud()) hud->OnArrowShoot();
        const int total = m_LevelManager ? m_LevelManager->pTotalArrows() : 0;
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

void GameManager::ShowButtons(bool show) {
    if (UIGamePlay* hud = Hud()) hud->ShowButtons(show);
}

void GameManager::SetBowArrowController(BowArrowController* controller) { m_BowArrowController = controller; }

void GameManager::Reset() {
    EndAttempt();
    if (m_TutorialManager) m_TutorialManager->StopTutorial();
    mTargetsToDestroy = 0;
    mNumDestroyedTargets = 0;
    mArrowUsed = 0;
}

void GameManager::RestartLevel() {
    Reset();
    if (UIManager* ui = UIManager::Instance.get())
        if (ui->_UIRewardProgress) ui->_UIRewardProgress->SetVisibility(false);
    if (m_LevelManager) m_LevelManager->SetLevel();
    if (m_UIScoreBoard) m_UIScoreBoard->SetVisibility(false);
}

void GameManager::GoToMainMenu() {
    Reset();
    UIManager* ui = UIManager::Instance.get();
    if (ui && ui->_UIRewardProgress) ui->_UIRewardProgress->SetVisibility(false);
    if (m_LevelManager) m_LevelManager->RemoveLevelFromScene();
    if (ui && ui->_UIMainMenu) ui->_UIMainMenu->SetVisibility(true);
    if (m_UIScoreBoard) m_UIScoreBoard->SetVisibility(false);
}

void GameManager::GoToLevelSelectionScreen() {
    Reset();
    UIManager* ui = UIManager::Instance.get();
    if (ui && ui->_UIRewardProgress) ui->_UIRewardProgress->SetVisibility(false);
    if (m_LevelManager) m_LevelManager->RemoveLevelFromScene();
    if (ui && ui->_UILevelSelection) ui->_UILevelSelection->SetVisibility(true);
    if (m_UIScoreBoard) m_UIScoreBoard->SetVisibility(false);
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
    RefundArmedBooster();
    if (m_TutorialManager) m_TutorialManager->StopTutorial();
    UIManager* ui = UIManager::Instance.get();
    if (ui && ui->_UIGameOver) ui->_UIGameOver->SetVisibility(true);
    ++mLevelFailCount;
    // The skip offer from the second failure in a row (the screen also withholds it on the last levels).
    if (ui && ui->_UIGameOver) ui->_UIGameOver->ShowSkipLevel(mLevelFailCount > 1);
    if (UIGamePlay* hud = Hud()) hud->SetVisibility(false);
    ++mFullScreenAdCounter;
    if (mFullScreenAdCounter % 10 == 0)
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

vt::Routine GameManager::FailAfterForbiddenHit() {
    co_await vt::WaitForSeconds(3.0f);
    LevelFailed();
}

void GameManager::LevelComplete() {
    _GameState = GameState::Win;
    RefundArmedBooster();
    if (m_TutorialManager) m_TutorialManager->StopTutorial();
    if (BowManager* bows = BowManager::pInstance.get()) bows->HideParabolaPoints();
    StartCoroutine(ShowLevelCompleteUIV2());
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

vt::Routine GameManager::ShowLevelCompleteUIV2() {
    co_await vt::WaitForSeconds(2.0f);
    UIManager* ui = UIManager::Instance.get();
    // A level failed in the meantime keeps its game-over screen and does not move the index.
    if (ui && ui->_UIGameOver && ui->_UIGameOver->_Visible) co_return;
    if (ui && ui->_UILevelCompleteV2) ui->_UILevelCompleteV2->SetVisibility(true);
    if (m_LevelManager) m_LevelManager->IncreaseLevelIndex();
}

void GameManager::OnRewardProgressVideoComplete(const Reward& reward) {
    LogRewardEarned(reward);
    UIRewardProgress* screen = UIManager::Instance ? UIManager::Instance->_UIRewardProgress.get() : nullptr;
    if (screen) screen->SetSavedAmount(mRewardProgress);
    mRewardProgress = std::min(mRewardProgress + 0.1f, 1.0f);
    if (screen) {
        vt::Ref<GameManager> self(this);
        screen->SetProgressAmount(mRewardProgress, [self] {
            if (self) self->OnRewardProgressComplete();
        });
    }
    if (mRewardProgress >= 1.0f) mRewardProgress = 0.0f;
    vt::Prefs::SetFloat("RewardProgress", mRewardProgress);
}

void GameManager::OnRewardProgressComplete() {
    RewardInfo info = m_PowerUpManager ? m_PowerUpManager->GetRandomPowerUpInfo() : RewardInfo{};
    UIManager* ui = UIManager::Instance.get();
    if (ui && ui->_UIPowerupClaimDb) ui->_UIPowerupClaimDb->Show(info);
}

void GameManager::IncreaseLevelIndex() {
    if (m_LevelManager) m_LevelManager->IncreaseLevelIndex();
}

void GameManager::GoToNextLevel() {
    Reset();
    mLevelFailCount = 0;
    if (UIManager* ui = UIManager::Instance.get())
        if (ui->_UIRewardProgress) ui->_UIRewardProgress->SetVisibility(false);
    if (m_LevelManager) m_LevelManager->SetLevel();
    if (m_UIScoreBoard) m_UIScoreBoard->SetVisibility(false);
}

}  // namespace vantrel
