// The skin screens of the gameplay scene: the skin-unlock dialog, the skin store with its two carousels,
// and the skin preview with its stage, laid out for the 1280 x 720 canvas.
#pragma once

namespace vt {
class GameObject;
class Scene;
class Transform;
}  // namespace vt

namespace vantrel {

class SkinPreviewPopup;
class UIManager;
class UISkinUnlock;
class UIStoreV2;

struct SkinScreens {
    UISkinUnlock* skinUnlock = nullptr;
    UIStoreV2* store = nullptr;
};

// Builds both under the canvas and registers the store with the screen holder. The carousels show the
// skin manager's catalogue and lock state each time the store opens.
SkinScreens BuildSkinScreens(vt::Transform& canvas, UIManager& ui);

// The preview popup over every screen built before it, its stage away from the levels and the camera
// that shows the stage while the popup is open (in place of mainCamera).
SkinPreviewPopup* BuildSkinPreview(vt::Scene& scene, vt::Transform& canvas, vt::GameObject& mainCamera);

}  // namespace vantrel
