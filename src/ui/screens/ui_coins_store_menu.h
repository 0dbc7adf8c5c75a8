// The store's coins tab: the coin packs, each added to the balance at once when its button is pressed
// (the game sells nothing for money, so a pack costs nothing).
#pragma once

#include <array>

#include "ui/ui_menu.h"

namespace vantrel {

class UICoinsStoreMenu : public vt::Behaviour<UICoinsStoreMenu, UIMenu> {
public:
    // The packs on offer, in coins, in the order listed.
    static constexpr std::array<int, 4> kCoinPacks{100, 250, 500, 1000};

    // Showing lists the packs (each pack's button carries its quantity); hiding removes them.
    void SetVisibility(bool isVisible) override;
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // Credits a pack and says so in the confirm dialog.
    void OnCoinPurchaseComplete(int quantity);
};

}  // namespace vantrel
