// The skin screens of the gameplay scene: the skin-unlock dialog and the skin store with its two tabs,
// laid out for the 1280 x 720 canvas.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

class ItemsConfig;
class UIManager;
class UISkinUnlock;
class UIStoreV2;

struct SkinScreens {
    UISkinUnlock* skinUnlock = nullptr;
    UIStoreV2* store = nullptr;
};

// Builds both under the canvas, one box per skin of the catalogue in the store, and registers the store
// with the screen holder.
SkinScreens BuildSkinScreens(vt::Transform& canvas, UIManager& ui, const ItemsConfig& catalogue);

}  // namespace vantrel
