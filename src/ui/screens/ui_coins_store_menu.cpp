/*
 * Builds one row entry per coin pack when the tab is shown, storing the pack's size as the data of
 * the entry's button. A click brings an item to OnClick, which reads the size from it and passes
 * it on to be credited and announced.
 */
#include "ui/screens/ui_coins_store_menu.h"

#include <any>
#include <string>
#include <typeinfo>

#include "core/currency_manager.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/screens/store_menu_row.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/ui_button.h"
#include "ui/ui_item.h"

namespace vantrel {
namespace {

// The scene's plain confirm dialog (not a dialog built on it, such as the older settings dialog).
UIConfirmDB* SceneDialog() {
    // typeid on the dereferenced pointer gives the object's runtime class, so a class derived from
    // UIConfirmDB does not match, whereas a dynamic_cast would accept it.
    for (UIConfirmDB* dialog : vt::FindObjectsOfType<UIConfirmDB>(true))
        if (typeid(*dialog) == typeid(UIConfirmDB)) return dialog;
    return nullptr;
}

}  // namespace

void UICoinsStoreMenu::SetVisibility(bool isVisible) {
    UIMenu::SetVisibility(isVisible);
    // Clearing on show as well as on hide keeps a second show in a row from listing eight entries
    // instead of four.
    Clear();
    if (!isVisible) return;
    const int count = static_cast<int>(kCoinPacks.size());
    for (int i = 0; i < count; ++i) {
        const int quantity = kCoinPacks[static_cast<size_t>(i)];
        UIItem* entry = AddRowEntry(*this, i, count);
        if (!entry) return;
        entry->pText(std::to_string(quantity) + " Coins");
        if (UIButton* get = EntryButton(*entry)) get->pData(quantity);
    }
}

void UICoinsStoreMenu::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    (void)eventData;
    // The pointer form of any_cast gives null instead of throwing when the data is empty or not an
    // int, so such an item is ignored. The stored size must therefore stay a plain int.
    if (const int* quantity = item ? std::any_cast<int>(&item->pData()) : nullptr)
        OnCoinPurchaseComplete(*quantity);
}

void UICoinsStoreMenu::OnCoinPurchaseComplete(int quantity) {
    CurrencyManager* coins = CurrencyManager::pInstance.get();
    if (!coins) return;
    // Credited before the dialog is looked for, so a scene without one loses only the message.
    coins->AddCoins(quantity);
    UIConfirmDB* dialog = SceneDialog();
    if (!dialog) return;
    dialog->SetDescription("Added " + std::to_string(quantity) + " Coins!");
    dialog->SetVisibility(true);
    dialog->SetButtonVisibility(false, false, true);
    dialog->OnOk = nullptr;  // an earlier caller's OK must not run from this message
}

}  // namespace vantrel
