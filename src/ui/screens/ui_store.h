// The coins and power-up store: a coins tab where coin packs add to the balance and a power-up tab where
// power-ups are bought for coins. Its balance line follows every change of the coins while it is open.
// Opened over a running level, it holds the level until it closes.
#pragma once

#include "platform/event.h"
#include "powerups/ui_store_base.h"

namespace vt {
class Text;
}

namespace vantrel {

class CurrencyManager;
class UIButton;
class UICoinsStoreMenu;
class UIPowerUpStoreMenu;

class UIStore : public vt::Behaviour<UIStore, UIStoreBase> {
public:
    vt::Ref<vt::Text> m_TxtTotalCoins;
    vt::Ref<UICoinsStoreMenu> m_UICoinsStoreMenu;
    vt::Ref<UIPowerUpStoreMenu> m_UIPowerUpStoreMenu;
    vt::Ref<UIButton> m_BtnCoins;
    vt::Ref<UIButton> m_BtnPowerUps;
    // Raised after the store closes through its back or play button. The store never listens to them
    // itself: each opener adds its handler before showing the store and removes it when it runs.
    vt::Event<> OnBackCallback;
    vt::Event<> OnPlayCallback;

    // Opening always lands on the coins tab; callers that want the power-ups switch to them afterwards.
    void SetVisibility(bool isVisible) override;
    void ShowCoinsStore();
    void ShowPowerUpStore() override;
    // "BtnBack", "BtnPlay", "BtnCoins" and "BtnPowerUps"; any other name is not the store's.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // The balance's listener while the store is shown.
    void OnCoinsPurchaseComplete(int totalCoins);
    // The back key is "BtnBack".
    bool OnBackKey() override;
    void OnDestroy() override { StopListening(); }

private:
    void StopListening();
    void Close(const vt::Event<>& callback);

    vt::Ref<CurrencyManager> mListeningTo;
    bool mHoldsLevel = false;  // the store paused the running level it opened over
};

}  // namespace vantrel
