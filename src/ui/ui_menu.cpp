/*
 * Adds, finds and removes the entries of a list screen. An entry is held twice, as an object in
 * the scene and as a reference in mMenuVisibleItemList, and Clear lets go of both.
 */
#include "ui/ui_menu.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "ui/ui_item.h"

namespace vantrel {

UIItem* UIMenu::AddItem(const std::string& name) {
    (void)name;
    if (!m_Template) return nullptr;
    vt::GameObject* copy = gameObject()->scene()->Instantiate(*m_Template->gameObject());
    auto* item = copy->GetComponent<UIItem>();
    if (m_Content) copy->transform().SetParent(&m_Content->transform(), true);
    mMenuVisibleItemList.emplace_back(item);
    return item;
}

// With three entries, 0 to 2 are valid; -1 and 3 give nullptr.
UIItem* UIMenu::FindItem(int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(mMenuVisibleItemList.size())) return nullptr;
    return mMenuVisibleItemList[static_cast<size_t>(itemIndex)].get();
}

void UIMenu::RemoveItem(UIItem* uiItem, bool destroy) {
    auto it = std::find_if(mMenuVisibleItemList.begin(), mMenuVisibleItemList.end(),
                           [uiItem](const vt::Ref<UIItem>& entry) { return entry.get() == uiItem; });
    // Later entries move down one: after index 1 goes, the old index 2 is found at 1.
    if (it != mMenuVisibleItemList.end()) mMenuVisibleItemList.erase(it);
    // Not tied to the search above: an item missing from the list is destroyed too.
    if (destroy && uiItem) gameObject()->scene()->Destroy(uiItem->gameObject());
}

void UIMenu::Clear() {
    // Destruction waits for the end of the frame, so the child list holds still while it is walked.
    if (m_Content)
        for (const auto& child : m_Content->children()) gameObject()->scene()->Destroy(child.get());
    mMenuVisibleItemList.clear();
}

}  // namespace vantrel
