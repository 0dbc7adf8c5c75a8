/*
 * Builds the power-up entries on show and handles their purchases. SetVisibility filters the
 * catalogue, lays out one entry per item and puts a copy of the record on its buy button. OnClick
 * gets that record back from the clicked item, so a purchase needs no lookup in the catalogue.
 */
#include "ui/screens/ui_power_up_store_menu.h"

#include <any>
#include <string>
#include <vector>

#include "core/currency_manager.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "powerups/reward_info.h"
#include "powerups/reward_manager.h"
#include "ui/screens/store_menu_row.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/ui_button.h"
#include "ui/ui_item.h"

namespace vantrel {

void UIPowerUpStoreMenu::SetVisibility(bool isVisible) {
    UIMenu::SetVisibility(isVisible);
    Clear();
    if (!isVisible) return;
    const RewardManager* inventory = vt::FindObjectOfType<RewardManager>(true);
    if (!inventory) return;
    std::vector<const RewardInfo*> forSale;
    for (const RewardInfo& info : inventory->m_PowerupInfo)
        if (!info._IsCurrency) forSale.push_back(&info);
    // Counted after the currency records are dropped, so the indices passed to AddRowEntry run
    // without gaps: five records with one currency give 0 to 3 of 4.
    const int count = static_cast<int>(forSale.size());
    for (int i = 0; i < count; ++i) {
        const RewardInfo& info = *forSale[static_cast<size_t>(i)];
        UIItem* entry = AddRowEntry(*this, i, count);
        if (!entry) return;
        entry->pText(info._PowerupName);
        if (entry->_Background) entry->_Background->sprite = info._PowerUpIcon;
        if (vt::Text* price = EntryLabel(*entry, "TxtCoins"))
            price->text = std::to_string(info._CoinsValue) + " Coins";
        if (UIButton* buy = EntryButton(*entry)) buy->pData(info);
    }
}

void UIPowerUpStoreMenu::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    (void)eventData;
    // The pointer form of any_cast yields null instead of throwing when the item carries no
    // RewardInfo, so such clicks are ignored.
    const RewardInfo* clicked = item ? std::any_cast<RewardInfo>(&item->pData()) : nullptr;
    CurrencyManager* coins = CurrencyManager::pInstance.get();
    if (!clicked || !coins) return;
    const RewardInfo info = *clicked;  // the grant relabels the HUD, which may touch the entries
    const int balance = coins->pTotalCoins();
    if (balance < info._CoinsValue) {
        if (!m_UIConfirmDB) return;
        m_UIConfirmDB->SetDescription(kNotEnoughCoins);
        m_UIConfirmDB->SetVisibility(true);
        m_UIConfirmDB->SetButtonVisibility(false, false, true);
        m_UIConfirmDB->OnOk = nullptr;  // an earlier caller's OK must not run from this message
        return;
    }
    // Looked up before anything is taken: without a manager to receive the power-up, the coins
    // stay untouched.
    RewardManager* inventory = vt::FindObjectOfType<RewardManager>(true);
    if (!inventory) return;
    inventory->OnPowerUpAdded(info._PowerupName, 1);
    // A balance equal to the price passes the check above and leaves 0; 500 coins at a price of
    // 200 leave 300.
    coins->pTotalCoins(balance - info._CoinsValue);
}

}  // namespace vantrel
