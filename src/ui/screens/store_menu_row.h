// The store tabs' entries: a fresh copy of the menu's template, shown, and placed in a centred row.
#pragma once

namespace vt {
class GameObject;
class Text;
}  // namespace vt

namespace vantrel {

class UIButton;
class UIItem;
class UIMenu;

// Adds the entry at this position of a row of `count` and returns it (nullptr without a template).
UIItem* AddRowEntry(UIMenu& menu, int index, int count);
// The entry's label with this object name, and its button.
vt::Text* EntryLabel(UIItem& entry, const char* name);
UIButton* EntryButton(UIItem& entry);

}  // namespace vantrel
