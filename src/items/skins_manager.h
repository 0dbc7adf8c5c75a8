// The bow skins' item manager, the scene singleton: builds the bow of the selected skin at every level start.
#pragma once

#include "items/items_manager.h"

namespace vantrel {

class BowArrowController;
class SkinPreviewPopup;

class SkinsManager : public vt::Behaviour<SkinsManager, ItemsManager> {
public:
    static inline vt::Ref<SkinsManager> Instance;

    // Setting: the popup that previews a skin's bow.
    vt::Ref<SkinPreviewPopup> m_SkinsPreviewPopup;

    void Awake() override { Instance = this; }

    // Spawns the selected skin's bow template where the template stands, with no parent, and returns its
    // controller. A selection without a bow falls back to the first normal skin (logged); nullptr when
    // there is no bow at all.
    BowArrowController* LoadSelectedBowAndArrow();
    // Opens the preview popup with the skin's bow template (normal or premium id).
    void ShowSkinPreview(const std::string& skinId);
};

}  // namespace vantrel
