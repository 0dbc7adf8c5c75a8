/*
 * Lists one page of levels, turns pages by button, swipe or wheel, and starts the level the player
 * picks. The page is the range from mLevelItemStartIndex up to but not including
 * mLevelItemEndIndex; ScrollLeft and ScrollRight move it, then rebuild the entries through
 * SetUpMenu and refresh the page buttons. Each entry carries its level record as item data, which
 * OnClick reads back. While the progress list is not ready the page stays empty, and Update tries
 * again as long as the menu is visible.
 */
#include "ui/screens/ui_level_selection_menu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "core/level_info.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/ui_item.h"

namespace vantrel {
namespace {

// The first object called name at or below root.
vt::GameObject* FindBelow(vt::GameObject& root, const std::string& name) {
    // Depth first: a child's whole subtree is searched before its next sibling. The name of root
    // itself is not compared.
    for (const auto& child : root.children()) {
        if (child->name == name) return child.get();
        if (vt::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

void ShowPart(vt::GameObject& root, const std::string& name, bool show) {
    if (vt::GameObject* o = FindBelow(root, name)) o->SetActive(show);
}

// A page button that cannot be pressed shows faded.
void SetPageButton(UIItem* button, bool enabled) {
    if (!button) return;
    button->pState(enabled ? State::INTERACTIVE : State::DISABLED);
    if (!enabled && button->_Background) button->_Background->color = vt::Color::white().WithAlpha(0.4f);
}

}  // namespace

void UILevelSelectionMenu::Start() {
    UIMenu::Start();
    // HasNextPage relies on this end. With 6 per page and 10 levels it becomes 6 and a next page
    // exists; left at its initial 15 there would seem to be none.
    mLevelItemEndIndex = std::min(m_ItemsPerPage, _TotalLevels);
    UpdatePageButtons();
}

void UILevelSelectionMenu::Update() {
    UIMenu::Update();
    if (_Visible && !mListed && LevelInfo::pIsReady) SetUpMenu();
}

void UILevelSelectionMenu::UpdatePageButtons() {
    SetPageButton(m_BtnLeft.get(), HasPreviousPage());
    SetPageButton(m_BtnRight.get(), HasNextPage());
}

void UILevelSelectionMenu::SetUpMenu() {
    Clear();
    // Kept for Update, which calls this again until a rebuild finds the list ready.
    mListed = LevelInfo::pIsReady;
    if (!mListed) return;
    mItemCounter = 0;
    for (int i = mLevelItemStartIndex; i < mLevelItemEndIndex; ++i) {
        // The page settings may reach past the records: such an index gets no entry.
        if (!LevelInfo::GetLevelInfo(i)) continue;
        UIItem* item = AddItem(std::to_string(i));
        if (!item) return;
        SetUpItem(*item, i);
        // The slot counts entries made, not level indices, so a skipped record leaves no gap in
        // the grid.
        PlaceItem(*item, mItemCounter);
        ++mItemCounter;
    }
}

void UILevelSelectionMenu::SetUpItem(UIItem& item, int levelIndex) {
    const LevelInfo& info = *LevelInfo::GetLevelInfo(levelIndex);
    vt::GameObject& entry = *item.gameObject();
    entry.name = std::to_string(levelIndex);
    entry.SetActive(true);  // the template waits inactive
    item.pText(std::to_string(levelIndex + 1));
    entry.transform().SetLocalScale({1, 1, 1});
    // All four go off first, so that at most the one matching the star count shows, whatever the
    // template had switched on.
    for (int stars = 0; stars <= 3; ++stars) ShowPart(entry, "Star" + std::to_string(stars), false);

    const bool locked = info._IsLocked;
    // One image per star count; a level still locked shows its lock instead.
    if (!locked && info._Stars >= 0) ShowPart(entry, "Star" + std::to_string(info._Stars), true);
    ShowPart(entry, "LockIcon", locked);
    if (vt::GameObject* score = FindBelow(entry, "TxtScore")) {
        if (auto* text = score->GetComponent<vt::Text>()) text->text = std::to_string(info._Score);
        score->SetActive(!locked && info._Score > 0);
    }
    item.pData(info);
    item.pState(locked ? State::DISABLED : State::INTERACTIVE);
    // After the state, whose look may set a sprite of its own.
    if (item._Background) item._Background->sprite = locked ? m_BkgLockedLevel : m_BkgUnlockedLevel;
}

void UILevelSelectionMenu::PlaceItem(UIItem& item, int slot) {
    vt::RectTransform* rect = item.pRectTransform();
    if (!rect) return;
    const int columns = std::max(1, m_Columns);
    // Rows are counted for a full page, not for the entries present, so a short last page still
    // starts at the same top row.
    const int onPage = std::max(1, std::min(m_ItemsPerPage, _TotalLevels));
    // Rounds up: 10 entries in 5 columns give 2 rows. Slot 7 is then row 1, column 2, and at a
    // spacing of 150 it lands at x = 0, y = -75.
    const int rows = (onPage + columns - 1) / columns;
    const int row = slot / columns, column = slot % columns;
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * m_CellSpacing.x;
    const float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * m_CellSpacing.y;
    rect->SetAnchoredPosition({x, y});
}

void UILevelSelectionMenu::ScrollLeft() {
    if (!HasNextPage()) return;
    mLevelItemStartIndex += m_ItemsPerPage;
    // A next page exists only while the end is unclipped, so adding a full page is right: with 15
    // per page and 40 levels, 0-15 becomes 15-30, then 30-40.
    mLevelItemEndIndex = std::min(_TotalLevels, mLevelItemEndIndex + m_ItemsPerPage);
    SetUpMenu();
    UpdatePageButtons();
}

void UILevelSelectionMenu::ScrollRight() {
    if (!HasPreviousPage()) return;
    // Counted from the page's start rather than by the entries the page showed, which is none while the
    // progress list is not ready.
    mLevelItemStartIndex = std::max(0, mLevelItemStartIndex - m_ItemsPerPage);
    mLevelItemEndIndex = std::min(_TotalLevels, mLevelItemStartIndex + m_ItemsPerPage);
    SetUpMenu();
    UpdatePageButtons();
}

void UILevelSelectionMenu::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    const std::string& name = item->gameObject()->name;
    if (name == "BtnBack" || name == "BtnStore") {
        if (m_ParentUIScreen) m_ParentUIScreen->OnClick(item, eventData);
        return;
    }
    if (name == "BtnLeft") {
        // The scroll methods are named for the way the content moves, so the left button calls
        // ScrollRight for the previous page.
        ScrollRight();
        return;
    }
    if (name == "BtnRight") {
        ScrollLeft();
        return;
    }
    // The pointer form of any_cast gives null instead of throwing, so an item that holds no
    // LevelInfo is ignored.
    const auto* info = std::any_cast<LevelInfo>(&item->pData());
    if (!info || info->_IsLocked) return;
    if (GameManager* gm = GameManager::pInstance.get()) gm->StartGameLevel(*info);
    if (m_ParentUIScreen) m_ParentUIScreen->SetVisibility(false);
}

void UILevelSelectionMenu::OnEndDrag(const vt::PointerEventData& e) {
    if (pState() != State::INTERACTIVE) return;
    const vt::Vector2 moved = e.position - e.pressPosition;
    // With the default 80, a move of (-100, 40) turns to the next page, while (-100, 120) is
    // mostly vertical and does nothing.
    if (std::fabs(moved.x) < m_SwipeDistance || std::fabs(moved.x) < std::fabs(moved.y)) return;
    // Pulling the page leftwards brings in the next one, as on a book.
    if (moved.x < 0)
        ScrollLeft();
    else
        ScrollRight();
}

void UILevelSelectionMenu::OnScroll(const vt::PointerEventData& e) {
    if (pState() != State::INTERACTIVE || e.scrollDelta == 0.0f) return;
    if (e.scrollDelta < 0)
        ScrollLeft();
    else
        ScrollRight();
}

}  // namespace vantrel
