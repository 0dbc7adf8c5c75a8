/*
 * Passes contents from bank to box: FillBox stores mPendingIndex before the virtual
 * UpdateDisplayContent call, whose base version commits it to mContentIndex.
 */
#include "platform/ui/list_bank.h"

#include "platform/game_object.h"

namespace vt {

void ListBox::UpdateDisplayContent(ListContent& content) {
    (void)content;
    mContentIndex = mPendingIndex;
}

void ListBank::FillBox(GameObject& box, int index) {
    ListBox* display = box.GetComponent<ListBox>();
    if (!display) return;
    ListContent* content = GetListContent(index);
    if (!content) return;
    display->mPendingIndex = index;
    display->UpdateDisplayContent(*content);
}

}  // namespace vt
