// The game's side of a circular list: a list bank answers how many contents there are and hands out the
// content at an index in a carrier object; list boxes on the boxes' objects receive the carrier each time
// the list gives the box a content, through UpdateDisplayContent.
//
//   class PageBank : public vt::Behaviour<PageBank, vt::ListBank> {
//       int GetContentCount() const override { return pages.size(); }
//       vt::ListContent* GetListContent(int index) override { carrier.page = pages[index]; return &carrier; }
//   };
//   class PageBox : public vt::Behaviour<PageBox, vt::ListBox> {
//       void UpdateDisplayContent(vt::ListContent& content) override {
//           vt::ListBox::UpdateDisplayContent(content);  // the list's own handling first
//           ...show static_cast<PageContent&>(content).page...
//       }
//   };
//   list->SetContent(bank);
//
// A bank usually reuses one carrier: a box copies what it needs out of it before the next is handed out.
#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/circular_scroll_list.h"

namespace vt {

// A content handed to a box; banks derive their own carriers from it.
class ListContent {
public:
    virtual ~ListContent() = default;
};

// The base of a box's display component: the list finds it on the box's object.
class ListBox : public Component {
public:
    // The list's own handling of a new content: the box remembers which content index it shows. Overrides
    // run this first, then fill the box.
    virtual void UpdateDisplayContent(ListContent& content);

    // The content index the box was last given (-1: none yet).
    int contentIndex() const { return mContentIndex; }

private:
    friend class ListBank;
    int mContentIndex = -1;
    int mPendingIndex = -1;
};

// The content provider of a list. A list that shows this bank redraws every box when the bank says its
// contents changed.
class ListBank : public Component, public CircularListContent {
public:
    virtual int GetContentCount() const = 0;
    // The content at index in the bank's carrier, or nullptr for an index it does not hold.
    virtual ListContent* GetListContent(int index) = 0;

    // Tells the lists that show this bank to redraw their boxes.
    void NotifyContentChanged() { onContentChanged.Invoke(); }
    Event<> onContentChanged;

    int GetItemCount() const final { return GetContentCount(); }
    // Hands the content to the box's ListBox (a box without one shows nothing new).
    void FillBox(GameObject& box, int index) final;
};

}  // namespace vt
