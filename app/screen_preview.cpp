/*
 * Maps preview names to actions that open a screen, fail the level for a given reason or press a
 * HUD button, and runs the chosen one from a component placed in the scene. The list of names and
 * the name check read the same map, so an entry added there is listed, accepted and runnable at
 * once. AddScreenPreview only stores the name; the component then counts its own updates, closes
 * an open message at the fifth and runs the action at the tenth.
 */
#include "screen_preview.h"

#include <algorithm>
#include <functional>
#include <map>

#include "core/currency_manager.h"
#include "core/game_manager.h"
#include "items/ui_skin_unlock.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "powerups/reward_info.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_game_start.h"
#include "ui/screens/ui_level_complete.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/screens/ui_options.h"
#include "ui/screens/ui_powerup_reward_claim_db.h"
#include "ui/screens/ui_reward_progress.h"
#include "ui/screens/ui_social_share_db.h"
#include "ui/screens/ui_store.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"

namespace vantrel {
namespace {

// Takes the game manager's own path to a failed level instead of showing the game-over screen
// directly. The reason is handed over before LevelFailed, so it is already known when the level
// ends.
void Fail(eLevelFailReason reason) {
    GameManager* gm = GameManager::pInstance.get();
    if (!gm) return;
    gm->LevelFailDueTo(reason);
    gm->LevelFailed();
}

// Shows the one screen of this kind; for the screens no other screen opens.
template <class Screen>
void Show() {
    if (Screen* screen = vt::FindObjectOfType<Screen>(true)) screen->SetVisibility(true);
}

// Presses a HUD button as the pointer would.
void Press(const char* name) {
    // Matches the game object's name, not the caption. The return ends the search at the first
    // match; with no match nothing is pressed.
    for (UIButton* button : vt::FindObjectsOfType<UIButton>())
        if (button->gameObject()->name == name) return button->OnPointerClick(nullptr);
}

// Built on the first call and shared by all later ones. The actions capture nothing and look up
// their screens when they run, so the names can be read before a scene exists.
const std::map<std::string, std::function<void(UIManager&)>>& Previews() {
    static const std::map<std::string, std::function<void(UIManager&)>> previews = {
        {"GameOver:OutOfArrows", [](UIManager&) { Fail(eLevelFailReason::OutOfArrow); }},
        {"GameOver:Bird", [](UIManager&) { Fail(eLevelFailReason::NonShootingItems); }},
        {"GameOver:TimeOver", [](UIManager&) { Fail(eLevelFailReason::LevelTimeOver); }},
        {"GameOver:WrongSequence", [](UIManager&) { Fail(eLevelFailReason::WrongSequence); }},
        {"GameOver:TargetsEscaped", [](UIManager&) { Fail(eLevelFailReason::TargetsEscaped); }},
        {"GameOver:Skip",
         [](UIManager& ui) {
             // Starts with the same failure as GameOver:OutOfArrows; only the forced skip offer
             // afterwards sets this entry apart.
             Fail(eLevelFailReason::OutOfArrow);
             if (ui._UIGameOver) ui._UIGameOver->ForceShowSkipLevel();
         }},
        {"LevelComplete",
         [](UIManager& ui) {
             if (ui._UILevelCompleteV2) ui._UILevelCompleteV2->SetVisibility(true);
         }},
        {"SkinUnlock",
         [](UIManager& ui) {
             UILevelCompleteV2* complete = ui._UILevelCompleteV2.get();
             if (complete && complete->m_UISkinUnlock) complete->m_UISkinUnlock->SetVisibility(true);
         }},
        {"ScoredLevelComplete",
         [](UIManager& ui) {
             UILevelComplete* screen = ui._UILevelComplete.get();
             if (!screen) return;
             screen->SetVisibility(true);
             screen->SetStars(2);
             screen->ShowArrowsStats(4, 3);
             // The stars, arrows and 20 earned coins are sample figures, but the total is the
             // player's real one, or 0 without a currency manager.
             const CurrencyManager* coins = CurrencyManager::pInstance.get();
             screen->SetCoinsEarned(20, coins ? coins->pTotalCoins() : 0);
         }},
        {"RewardProgress",
         [](UIManager& ui) {
             if (!ui._UIRewardProgress) return;
             ui._UIRewardProgress->SetSavedAmount(0.3f);
             ui._UIRewardProgress->SetProgressAmount(0.4f, nullptr);
         }},
        {"RewardClaim",
         [](UIManager& ui) {
             if (ui._UIPowerupClaimDb) ui._UIPowerupClaimDb->Show({"Hammer", vt::Sprites::Get("IconHammer")});
         }},
        {"MainMenu", [](UIManager&) { GameManager::pInstance->GoToMainMenu(); }},
        {"ForceUpdate",
         [](UIManager& ui) {
             // Needs no null check on the game manager: Update runs an action only when both
             // managers exist.
             GameManager::pInstance->GoToMainMenu();
             if (ui._UIMainMenu) ui._UIMainMenu->DisplayForceUpdatePopup(nullptr);
         }},
        {"OlderSettings", [](UIManager&) { Show<UIOptions>(); }},
        {"TapToStart", [](UIManager&) { Show<UIGameStart>(); }},
        {"Share", [](UIManager&) { Show<UISocialShareDb>(); }},
        {"Levels", [](UIManager&) { GameManager::pInstance->GoToLevelSelectionScreen(); }},
        {"BtnRestart", [](UIManager&) { Press("BtnRestart"); }},
        {"BtnMenu", [](UIManager&) { Press("BtnMenu"); }},
        {"BtnSettings", [](UIManager&) { Press("BtnSettings"); }},
        {"BtnStore", [](UIManager&) { Press("BtnStore"); }},
        {"Store",
         [](UIManager& ui) {
             if (ui._UIStore) ui._UIStore->SetVisibility(true);
         }},
        {"Store:PowerUps",
         [](UIManager& ui) {
             if (!ui._UIStore) return;
             ui._UIStore->SetVisibility(true);
             ui._UIStore->ShowPowerUpStore();
         }},
    };
    return previews;
}

// Waits for the level, clears its opening message, and a few frames later (the HUD's buttons back)
// opens the screen.
class ScreenPreview : public vt::Behaviour<ScreenPreview> {
public:
    std::string mWhat;
    // Counts every update, including those that return early because a manager is missing.
    int mFrame = 0;

    void Update() override {
        ++mFrame;
        UIManager* ui = UIManager::Instance.get();
        if (!ui || !GameManager::pInstance) return;
        // The two steps test for exact counts, so each runs at most once. The gap of five updates
        // lets the closed message go before the action runs.
        if (mFrame == 5) {
            if (UIConfirmDB* message = vt::FindObjectOfType<UIConfirmDB>(); message && message->_Visible)
                message->PressOk();
        } else if (mFrame == 10) {
            // A name that is not in the map does nothing.
            auto it = Previews().find(mWhat);
            if (it != Previews().end()) it->second(*ui);
        }
    }
};

}  // namespace

// The names come out in alphabetical order, because std::map keeps its keys sorted.
std::vector<std::string> ScreenPreviewNames() {
    std::vector<std::string> names;
    for (const auto& [name, open] : Previews()) names.push_back(name);
    return names;
}

bool IsScreenPreviewName(const std::string& what) { return Previews().count(what) != 0; }

// The name is set after the component is added, which is early enough, since it is first read at
// the tenth update.
void AddScreenPreview(vt::Scene& scene, const std::string& what) {
    scene.CreateGameObject("ScreenPreview")->AddComponent<ScreenPreview>()->mWhat = what;
}

}  // namespace vantrel
