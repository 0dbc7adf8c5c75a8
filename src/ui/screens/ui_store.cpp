/*
 * Runs the store's two tabs, its balance line and its hold on the level. SetVisibility is the
 * centre: showing pauses a running level, subscribes to coin changes and selects a tab, and hiding
 * undoes the pause and the subscription. The back button, play button and back key all leave
 * through Close, which hides first and then raises the matching event.
 */
#include "ui/screens/ui_store.h"

#include <string>

#include "core/currency_manager.h"
#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "ui/screens/ui_coins_store_menu.h"
#include "ui/screens/ui_power_up_store_menu.h"
#include "ui/ui_button.h"
#include "ui/ui_item.h"

namespace vantrel {

void UIStore::SetVisibility(bool isVisible) {
    UIStoreBase::SetVisibility(isVisible);
    GameManager* game = GameManager::pInstance.get();
    if (!isVisible) {
        StopListening();
        // Resumes only a pause made by this store and still in force; a level already paused when
        // the store opened stays paused.
        if (mHoldsLevel && game && game->_GameState == GameState::Paused)
            game->_GameState = GameState::Running;
        mHoldsLevel = false;
        return;
    }
    // A level running behind the store waits for the player: its clock, its bow and its power-ups.
    if (game && game->_GameState == GameState::Running) {
        game->_GameState = GameState::Paused;
        mHoldsLevel = true;
    }
    CurrencyManager* coins = CurrencyManager::pInstance.get();
    if (coins) {
        // The event reports only changes, so the current balance is written once by hand.
        OnCoinsPurchaseComplete(coins->pTotalCoins());
        // Showing an open store again must not add the listener twice; if the manager has been
        // replaced, the old subscription is dropped first.
        if (mListeningTo.get() != coins) {
            StopListening();
            coins->OnCoinsUpdate.Add(this, &UIStore::OnCoinsPurchaseComplete);
            mListeningTo = coins;
        }
    }
    ShowCoinsStore();
}

void UIStore::ShowCoinsStore() {
    if (m_UIPowerUpStoreMenu) m_UIPowerUpStoreMenu->SetVisibility(false);
    if (m_UICoinsStoreMenu) m_UICoinsStoreMenu->SetVisibility(true);
    // The open tab's button is disabled and the other made interactive, so only the other tab can
    // be clicked.
    if (m_BtnCoins) m_BtnCoins->pState(State::DISABLED);
    if (m_BtnPowerUps) m_BtnPowerUps->pState(State::INTERACTIVE);
}

void UIStore::ShowPowerUpStore() {
    if (m_UICoinsStoreMenu) m_UICoinsStoreMenu->SetVisibility(false);
    if (m_UIPowerUpStoreMenu) m_UIPowerUpStoreMenu->SetVisibility(true);
    if (m_BtnCoins) m_BtnCoins->pState(State::INTERACTIVE);
    if (m_BtnPowerUps) m_BtnPowerUps->pState(State::DISABLED);
}

void UIStore::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    (void)eventData;
    if (!item) return;
    const std::string& name = item->gameObject()->name;
    if (name == "BtnBack") {
        Close(OnBackCallback);
    } else if (name == "BtnPlay") {
        Close(OnPlayCallback);
    } else if (name == "BtnCoins") {
        ShowCoinsStore();
    } else if (name == "BtnPowerUps") {
        ShowPowerUpStore();
    }
}

void UIStore::OnCoinsPurchaseComplete(int totalCoins) {
    if (m_TxtTotalCoins) m_TxtTotalCoins->text = std::to_string(totalCoins);
}

bool UIStore::OnBackKey() {
    Close(OnBackCallback);
    return true;
}

void UIStore::Close(const vt::Event<>& callback) {
    // Hidden before the event is raised, so handlers run with the level released and the coin
    // listener removed.
    SetVisibility(false);
    if (!callback.Empty()) callback.Invoke();
}

void UIStore::StopListening() {
    if (CurrencyManager* coins = mListeningTo.get())
        coins->OnCoinsUpdate.Remove(this, &UIStore::OnCoinsPurchaseComplete);
    mListeningTo = nullptr;
}

}  // namespace vantrel
