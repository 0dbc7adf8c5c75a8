// The paged list of levels on the level selection screen: one entry per level record of the page, named
// by its index and captioned with its number, with its stars, its best score and a lock while locked.
// Rebuilt each time the screen is shown and on each page change; empty until the progress list is ready,
// and filled in as soon as it is.
#pragma once

#include "platform/math.h"
#include "platform/render/sprite.h"
#include "platform/ui/pointer_events.h"
#include "ui/ui_menu.h"

namespace vantrel {

class UIItem;

class UILevelSelectionMenu : public vt::Behaviour<UILevelSelectionMenu, UIMenu>,
                             public vt::IBeginDragHandler,
                             public vt::IDragHandler,
                             public vt::IEndDragHandler,
                             public vt::IScrollHandler {
public:
    // Settings. An entry (a copy of m_Template) has the children "Star0" to "Star3" (one image per star
    // count), "LockIcon" and "TxtScore".
    vt::SpritePtr m_BkgUnlockedLevel;
    vt::SpritePtr m_BkgLockedLevel;
    int m_ItemsPerPage = 15;
    vt::Ref<UIItem> m_BtnLeft;   // "BtnLeft": the previous page
    vt::Ref<UIItem> m_BtnRight;  // "BtnRight": the next page
    int _TotalLevels = 10;
    // Entries are laid out in rows of m_Columns, m_CellSpacing apart, centred on the content.
    int m_Columns = 5;
    vt::Vector2 m_CellSpacing{150, 150};
    // How far a horizontal drag must go, in screen pixels, to turn the page.
    float m_SwipeDistance = 80.0f;

    int mLevelItemStartIndex = 0;
    int mLevelItemEndIndex = 15;
    int mItemCounter = 0;

    UILevelSelectionMenu() = default;
    UILevelSelectionMenu(const UILevelSelectionMenu& o)
        : vt::Behaviour<UILevelSelectionMenu, UIMenu>(o),
          m_BkgUnlockedLevel(o.m_BkgUnlockedLevel),
          m_BkgLockedLevel(o.m_BkgLockedLevel),
          m_ItemsPerPage(o.m_ItemsPerPage),
          m_BtnLeft(o.m_BtnLeft),
          m_BtnRight(o.m_BtnRight),
          _TotalLevels(o._TotalLevels),
          m_Columns(o.m_Columns),
          m_CellSpacing(o.m_CellSpacing),
          m_SwipeDistance(o.m_SwipeDistance) {}

    // The screen set-up, then the first page's end and the page buttons.
    void Start() override;
    // A list shown before the progress list was ready fills in once it is.
    void Update() override;
    // Removes every entry and, once the progress list is ready, lists the page's levels.
    virtual void SetUpMenu();
    // The next page; nothing on the last one.
    void ScrollLeft();
    // The previous page; nothing on the first one.
    void ScrollRight();
    bool HasPreviousPage() const { return mLevelItemStartIndex > 0; }
    bool HasNextPage() const { return mLevelItemEndIndex < _TotalLevels; }

    // "BtnBack" and "BtnStore" go to the parent screen, "BtnLeft" and "BtnRight" turn the page, and any
    // other name is a level entry: an unlocked one starts its level and the parent screen hides.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;

    // A horizontal swipe turns the page the way the finger goes; the wheel turns it too.
    void OnBeginDrag(const vt::PointerEventData&) override {}
    void OnDrag(const vt::PointerEventData&) override {}
    void OnEndDrag(const vt::PointerEventData& e) override;
    void OnScroll(const vt::PointerEventData& e) override;

private:
    bool mListed = false;  // the last rebuild found the progress list ready
    void UpdatePageButtons();
    void SetUpItem(UIItem& item, int levelIndex);
    // Puts the page's slot-th entry in its row and column.
    void PlaceItem(UIItem& item, int slot);
};

}  // namespace vantrel
