// The store's power-up tab: one entry per power-up of the inventory's catalogue (coins excepted), each
// with its icon, name and price, and a button that buys one for coins.
#pragma once

#include "ui/ui_menu.h"

namespace vantrel {

class UIConfirmDB;

class UIPowerUpStoreMenu : public vt::Behaviour<UIPowerUpStoreMenu, UIMenu> {
public:
    static constexpr const char* kNotEnoughCoins = "You don't have enough coins to make this purchase.";

    // Says that the balance does not cover a price.
    vt::Ref<UIConfirmDB> m_UIConfirmDB;

    // Showing rebuilds the entries from the catalogue; hiding removes them.
    void SetVisibility(bool isVisible) override;
    // A buy button (it carries its power-up's RewardInfo): one power-up for its price, when the balance
    // covers it. Every click reads the balance afresh, so two clicks in one frame never overspend.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
};

}  // namespace vantrel
