// A UI screen that lists entries: copies of an item template placed under a content object.
#pragma once

#include <string>
#include <vector>

#include "ui/ui_screen.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class UIItem;

class UIMenu : public vt::Behaviour<UIMenu, UIScreen> {
public:
    vt::Ref<UIItem> m_Template;                         // the object copied for each entry
    vt::Ref<vt::GameObject> m_Content;                  // the entries' parent
    std::vector<vt::Ref<UIItem>> mMenuVisibleItemList;  // in the order added

    UIMenu() = default;
    // A copy takes the settings; its entries are its own.
    UIMenu(const UIMenu& o)
        : vt::Behaviour<UIMenu, UIScreen>(o), m_Template(o.m_Template), m_Content(o.m_Content) {}

    virtual void OnScrollValueChange() {}
    // Destroys every object under the content (entries or not) and empties the list.
    virtual void Clear();

    // Spawns a copy of the template under the content, keeping its world placement. The copy keeps the
    // template's name and data; the name argument is not used.
    UIItem* AddItem(const std::string& name);
    // The entry at that position, or nullptr outside the list.
    UIItem* FindItem(int itemIndex) const;
    // Takes the entry out of the list if it is there; destroys its object when asked.
    void RemoveItem(UIItem* uiItem, bool destroy);
};

}  // namespace vantrel
