// The coins and power-up store of the gameplay scene, laid out for the 1280 x 720 canvas.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

class UIConfirmDB;
class UIManager;
class UIStore;

// Builds the store under the canvas with both tabs, and registers it with the screen holder. The
// power-up tab's message goes through `dialog`, which must be drawn over the store.
UIStore* BuildStore(vt::Transform& canvas, UIManager& ui);
void SetStoreDialog(UIStore& store, UIConfirmDB* dialog);

}  // namespace vantrel
