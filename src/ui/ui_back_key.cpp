#include "ui/ui_back_key.h"

#include <vector>

#include "platform/game_object.h"
#include "platform/input.h"
#include "ui/ui_screen.h"

namespace vantrel {
namespace {

// Shown screens in drawing order: a later one, or one inside another, is drawn over it.
void CollectShownScreens(vt::GameObject& object, std::vector<UIScreen*>& out) {
    if (!object.activeInHierarchy()) return;
    if (UIScreen* screen = object.GetComponent<UIScreen>(); screen && screen->enabled() && screen->_Visible)
        out.push_back(screen);
    for (const auto& child : object.children()) CollectShownScreens(*child, out);
}

}  // namespace

void UIBackKey::Update() {
    if (vt::Input::GetKeyDown(vt::KeyCode::Escape)) OnBackKey();
}

bool UIBackKey::OnBackKey() {
    std::vector<UIScreen*> shown;
    CollectShownScreens(*gameObject(), shown);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if ((*it)->OnBackKey()) return true;
    return false;
}

}  // namespace vantrel
