#include "game_wiring.h"

#include <deque>

#include "bow/bow_arrow_controller.h"
#include "bow/bow_manager.h"
#include "camera/finger_pinch_gesture.h"
#include "core/currency_manager.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "hud_builder.h"
#include "items/skins_manager.h"
#include "level_objects/rule_dialog.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services/permissions.h"
#include "powerups/booster_manager.h"
#include "powerups/reward_manager.h"
#include "powerups/ui_power_up.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_level_selection.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/screens/ui_powerup_reward_claim_db.h"
#include "ui/screens/ui_reward_progress.h"
#include "ui/screens/ui_score_board.h"
#include "ui/ui_manager.h"

namespace vantrel {
namespace {

// The screens are reached through the screen holder when an event fires, as the holder may be replaced.
UIManager* Screens() { return UIManager::Instance.get(); }

UIGamePlay* Hud() {
    UIManager* ui = Screens();
    return ui ? ui->_UIGamePlay.get() : nullptr;
}

void HideRewardProgress() {
    UIManager* ui = Screens();
    if (ui && ui->_UIRewardProgress) ui->_UIRewardProgress->SetVisibility(false);
}

// The HUD and the power-up panel show the level that is about to run.
void ShowLevel(GameManager& game, UIPowerUp* panel) {
    if (UIGamePlay* hud = Hud()) {
        hud->SetVisibility(true);
        ShowTimeLeftPill(*hud, game._GameMode == eGameMode::TimeMode);
        hud->SetNumOfArrows(game.m_LevelManager->pTotalArrows());
        hud->SetLevelNumber(game.m_LevelManager->pCurrentLevel() + 1);
        hud->ShowBowRepositionButton(game.LevelHasBowSpots());
        if (CurrencyManager* coins = CurrencyManager::pInstance.get())
            hud->SetTotalCoins(coins->pTotalCoins());
    }
    if (!panel) return;
    TutorialManager& tutorials = *game.m_TutorialManager;
    panel->SetVisibility(tutorials.IsTutorialCompleted("Controls"));
    // A power-up's button works once its lesson is done, or as soon as the player owns one (bought in the
    // store before the lesson): paid for, it must be usable.
    auto stateFor = [&](const char* tutorial, const char* powerUp) {
        const bool usable =
            tutorials.IsTutorialCompleted(tutorial) || RewardManager::GetPowerUpQuantityFromName(powerUp) > 0;
        return usable ? State::INTERACTIVE : State::NON_INTERACTIVE;
    };
    panel->SetLongTrajectoryButtonState(stateFor("LongTrajectoryArrow", RewardManager::kLongTrajectoryHint));
    panel->SetHammerButtobState(stateFor("HammerButtonPress", RewardManager::kHammer));
}

// The level's message in the question dialog; its OK starts the bow that was placed with the message.
void ShowLevelMessage(GameManager& game, const std::string& message);

// Answers the level rules' requests for the question dialog. While one is open the bow does not aim; its
// OK runs the rule's answer, then the next request waiting (or the level's message, which waits behind the
// rules' dialogs), and at last starts the bow. A request of a rule whose level has gone is dropped.
class RuleDialogAnswer : public vt::Behaviour<RuleDialogAnswer> {
public:
    vt::Ref<GameManager> m_Game;

    void Awake() override { RuleDialog::OnShow.Add(this, &RuleDialogAnswer::Request); }
    void OnDestroy() override { RuleDialog::OnShow.Remove(this, &RuleDialogAnswer::Request); }

    bool Open() const { return mOpen && mShowing.owner; }

    // The level's message: shown now, or after the rules' dialogs when one is open.
    void LevelMessage(const std::string& message) {
        if (Open()) {
            mPendingMessage = message;
            return;
        }
        if (m_Game) ShowLevelMessage(*m_Game, message);
    }

    void Request(RuleDialog& request) {
        if (!vt::FindObjectOfType<UIConfirmDB>(true)) return;
        request.shown = true;
        mWaiting.push_back(request);
        if (!Open()) ShowNext();
    }

private:
    UIConfirmDB* Dialog() { return vt::FindObjectOfType<UIConfirmDB>(true); }

    void ShowNext() {
        mOpen = false;
        while (!mWaiting.empty() && !mWaiting.front().owner) mWaiting.pop_front();
        UIConfirmDB* dialog = Dialog();
        if (mWaiting.empty() || !dialog) return;
        mShowing = std::move(mWaiting.front());
        mWaiting.pop_front();
        mOpen = true;
        dialog->SetDescription(mShowing.text);
        dialog->SetVisibility(true);
        dialog->SetButtonVisibility(mShowing.showYes, mShowing.showNo, mShowing.showOk);
        vt::Ref<RuleDialogAnswer> self(this);
        dialog->OnOk = [self] {
            if (self) self->Answered(self->mShowing.onOk);
        };
        if (mShowing.showYes)
            dialog->OnYes = [self] {
                if (self) self->Answered(self->mShowing.onYes);
            };
        if (m_Game && m_Game->m_BowArrowController) m_Game->m_BowArrowController->SetEnabled(false);
    }

    void Answered(vt::Action action) {
        const bool forThisLevel = static_cast<bool>(mShowing.owner);
        mOpen = false;
        mShowing = {};
        if (UIConfirmDB* dialog = Dialog()) dialog->OnOk = nullptr;
        if (action) action();
        if (!forThisLevel) return;
        ShowNext();
        if (Open()) return;
        if (!mPendingMessage.empty()) {
            const std::string message = std::move(mPendingMessage);
            mPendingMessage.clear();
            if (m_Game) ShowLevelMessage(*m_Game, message);
            return;
        }
        if (m_Game && m_Game->_GameState == GameState::Running && m_Game->m_BowArrowController)
            m_Game->m_BowArrowController->OnGameStart();
    }

    std::deque<RuleDialog> mWaiting;
    RuleDialog mShowing;
    bool mOpen = false;
    std::string mPendingMessage;
};

void ShowLevelMessage(GameManager& game, const std::string& message) {
    UIConfirmDB* dialog = vt::FindObjectOfType<UIConfirmDB>(true);
    if (!dialog) return;
    dialog->SetDescription(message);
    dialog->SetVisibility(true);
    dialog->SetButtonVisibility(false, false, true);
    vt::Ref<GameManager> controller(&game);
    dialog->OnOk = [controller] {
        if (controller) controller->OnLevelMessageClosed();
    };
}

}  // namespace

void WireGame(const GameWiring& w) {
    vt::Ref<GameManager> game(w.game);
    vt::Ref<UIPowerUp> panel(w.powerUpPanel);
    vt::Ref<UIScoreBoard> scoreBoard(w.scoreBoard);
    vt::Ref<RewardManager> powerUps(w.powerUps);
    vt::Ref<SkinsManager> skins(w.skins);

    w.bows->m_LoadSelectedBow = [skins]() -> BowArrowController* {
        return skins ? skins->LoadSelectedBowAndArrow() : nullptr;
    };
    // A long-trajectory arrow waiting to be shot comes first, then an armed booster's.
    w.game->m_LoadBoosterArrow = [powerUps](BowArrowController& bow) {
        if (powerUps && powerUps->LoadPendingArrow(bow)) return true;
        BoosterManager* boosters = BoosterManager::pInstance.get();
        return boosters && boosters->LoadArmedArrow(bow);
    };
    // The reward dialog's claims go into the power-up counts.
    if (UIManager* ui = Screens(); ui && ui->_UIPowerupClaimDb && powerUps) {
        ui->_UIPowerupClaimDb->OnSingleClaimSelected.Add(powerUps.get(), &RewardManager::SavePowerupQuantity);
        ui->_UIPowerupClaimDb->OnMultipleClaimSelected.Add(powerUps.get(),
                                                           &RewardManager::SavePowerupQuantity);
    }

    // The pinch hint suspends aiming and hides the HUD until the player zooms out. The gesture's events
    // outlive scenes, so they are joined once and reach whichever bow and HUD are current.
    static const bool kPinchWired = [] {
        FingerPinchGesture::OnEnableBowArrowController.Add([](bool enable) {
            if (BowManager* bows = BowManager::pInstance.get()) bows->EnableBowArrowController(enable);
        });
        // A pinch whose first finger pulled the string zooms only: the pull is let go unshot.
        FingerPinchGesture::OnPinchStarted.Add([] {
            GameManager* game = GameManager::pInstance.get();
            if (game && game->m_BowArrowController) game->m_BowArrowController->CancelPull();
        });
        FingerPinchGesture::OnShowGamePlayUI.Add([](bool show) {
            if (UIGamePlay* hud = Hud()) hud->SetVisibility(show);
        });
        return true;
    }();
    (void)kPinchWired;

    // The power-up panel sits on the HUD and goes with it; the next level shows it again.
    if (UIGamePlay* hud = Hud()) {
        vt::Ref<UIGamePlay> shownHud(hud);
        hud->onVisibilityChange.Add([shownHud, panel] {
            if (shownHud && !shownHud->_Visible && panel && panel->_Visible) panel->SetVisibility(false);
        });
    }
    w.game->OnLevelStart.Add([game, panel] {
        if (game) ShowLevel(*game, panel.get());
    });
    // The level rules' dialogs; the level's message waits behind them.
    auto* rules = w.game->gameObject()->AddComponent<RuleDialogAnswer>();
    rules->m_Game = game;
    vt::Ref<RuleDialogAnswer> ruleDialogs(rules);
    w.game->m_RuleDialogOpen = [ruleDialogs] { return ruleDialogs && ruleDialogs->Open(); };
    w.game->OnLevelMessage.Add([ruleDialogs, game](const std::string& message) {
        if (ruleDialogs)
            ruleDialogs->LevelMessage(message);
        else if (game)
            ShowLevelMessage(*game, message);
    });
    w.game->OnTimeLeft.Add([](int minutes, int seconds) {
        if (UIGamePlay* hud = Hud()) hud->SetTimeLeft(minutes, seconds);
    });
    w.game->OnShowButtons.Add([](bool show) {
        if (UIGamePlay* hud = Hud()) hud->ShowButtons(show);
    });

    // The booster stock follows the shots and takes back a booster armed for an attempt that ended.
    // A long-trajectory arrow's shot leaves an armed booster armed for the next arrow.
    w.game->OnArrowShot.Add([powerUps] {
        if (powerUps && powerUps->pLongArrowPending()) return;
        if (BoosterManager* boosters = BoosterManager::pInstance.get()) boosters->OnArrowShot();
    });
    w.game->OnAttemptOver.Add([] {
        if (BoosterManager* boosters = BoosterManager::pInstance.get()) boosters->RefundArmed();
    });
    w.game->OnArrowUsed.Add([] {
        if (UIGamePlay* hud = Hud()) hud->OnArrowShoot();
    });

    // The outcome: the game-over screen with its skip offer from the second failure in a row (the screen
    // also withholds it on the last levels), or the item-progress screen.
    w.game->OnLevelFailed.Add([game] {
        UIManager* ui = Screens();
        if (ui && ui->_UIGameOver) {
            ui->_UIGameOver->SetVisibility(true);
            ui->_UIGameOver->ShowSkipLevel(game && game->mLevelFailCount > 1);
        }
        if (UIGamePlay* hud = Hud()) hud->SetVisibility(false);
    });
    w.game->OnShowLevelComplete.Add([] {
        UIManager* ui = Screens();
        if (ui && ui->_UILevelCompleteV2) ui->_UILevelCompleteV2->SetVisibility(true);
    });
    // The last level's completion tells the player, over its complete screen, that the replays begin.
    if (w.game->m_LevelManager)
        w.game->m_LevelManager->OnAllLevelsFinished.Add([] {
            UIConfirmDB* dialog = vt::FindObjectOfType<UIConfirmDB>(true);
            if (!dialog) return;
            dialog->SetDescription(kAllLevelsFinishedMessage);
            dialog->SetButtonVisibility(false, false, true);
            dialog->OnOk = nullptr;
            dialog->SetVisibility(true);
        });

    // Leaving a level closes the reward-progress and score screens, and opens the menu it goes to.
    auto leaveLevel = [scoreBoard] {
        HideRewardProgress();
        if (scoreBoard) scoreBoard->SetVisibility(false);
    };
    w.game->OnRestartLevel.Add(leaveLevel);
    w.game->OnGoToNextLevel.Add(leaveLevel);
    w.game->OnGotoMainMenu.Add([leaveLevel] {
        leaveLevel();
        UIManager* ui = Screens();
        if (ui && ui->_UIMainMenu) ui->_UIMainMenu->SetVisibility(true);
    });
    w.game->OnGoToLevelSelection.Add([leaveLevel] {
        leaveLevel();
        UIManager* ui = Screens();
        if (ui && ui->_UILevelSelection) ui->_UILevelSelection->SetVisibility(true);
    });

    // The reward bar fills on its screen; a full bar opens the reward dialog with a random power-up.
    w.game->OnRewardProgressChanged.Add([game](float saved, float progress) {
        UIManager* ui = Screens();
        UIRewardProgress* screen = ui ? ui->_UIRewardProgress.get() : nullptr;
        if (!screen) return;
        screen->SetSavedAmount(saved);
        screen->SetProgressAmount(progress, [game] {
            if (game) game->OnRewardProgressComplete();
        });
    });
    w.game->OnRewardProgressFull.Add([powerUps] {
        RewardInfo info = powerUps ? powerUps->GetRandomPowerUpInfo() : RewardInfo{};
        UIManager* ui = Screens();
        if (ui && ui->_UIPowerupClaimDb) ui->_UIPowerupClaimDb->Show(info);
    });
}

}  // namespace vantrel

namespace vantrel {

void InstallPermissionDialog() {
    vt::Permissions::SetAsker([](const std::string& permission, vt::Permissions::Answer answer) {
        UIConfirmDB* dialog = vt::FindObjectOfType<UIConfirmDB>(true);
        if (!dialog) {
            vt::Log::Warning("No question dialog to ask for " + permission + "; it stays unasked");
            return;
        }
        dialog->SetDescription(kNotificationQuestion);
        dialog->SetButtonVisibility(true, true, false);
        // Asked over a level in play, the question holds it as the HUD's questions do: the bow waits and
        // the clock stops until it is answered.
        GameManager* game = GameManager::pInstance.get();
        const bool holds = game && game->_GameState == GameState::Running;
        if (holds) game->_GameState = GameState::Paused;
        const auto answered = [answer, holds](bool granted) {
            GameManager* now = GameManager::pInstance.get();
            if (holds && now && now->_GameState == GameState::Paused) now->_GameState = GameState::Running;
            answer(granted);
        };
        dialog->OnYes = [answered] { answered(true); };
        dialog->OnNo = [answered] { answered(false); };
        dialog->SetVisibility(true);
    });
}

}  // namespace vantrel
