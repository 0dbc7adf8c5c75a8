#include "ui/screens/store_menu_row.h"

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/ui_button.h"
#include "ui/ui_item.h"
#include "ui/ui_menu.h"

namespace vantrel {
namespace {

constexpr float kGap = 28;  // between two entries of a row

}  // namespace

UIItem* AddRowEntry(UIMenu& menu, int index, int count) {
    UIItem* entry = menu.AddItem("");
    if (!entry) return nullptr;
    vt::GameObject* object = entry->gameObject();
    object->transform().SetLocalScale({1, 1, 1});
    object->transform().SetLocalEulerAngles({0, 0, 0});
    // The template waits inactive beside the content, so its copies wake only once they are in place.
    object->SetActive(true);
    if (vt::RectTransform* rect = vt::RectTransform::Of(object)) {
        const float step = rect->size().x + kGap;
        const float x = (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1)) * step;
        rect->SetAnchoredPosition({x, 0});
    }
    return entry;
}

vt::Text* EntryLabel(UIItem& entry, const char* name) {
    for (vt::Text* text : entry.GetComponentsInChildren<vt::Text>(true))
        if (text->gameObject()->name == name) return text;
    return nullptr;
}

UIButton* EntryButton(UIItem& entry) {
    for (UIButton* button : entry.GetComponentsInChildren<UIButton>(true))
        if (button != &entry) return button;
    return nullptr;
}

}  // namespace vantrel
