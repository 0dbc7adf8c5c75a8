/*
 * Turns a skin id into a bow by taking the first template in the id's list. For play the template
 * is instantiated here and its controller handed back; for a preview the template itself goes to
 * the popup, which makes its own copy. Only the play path falls back to another skin.
 */
#include "items/skins_manager.h"

#include "bow/bow_arrow_controller.h"
#include "items/skin_preview_popup.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace vantrel {

BowArrowController* SkinsManager::LoadSelectedBowAndArrow() {
    std::vector<vt::Ref<vt::GameObject>> templates = GetItemTemplateList(pSelectedItemId);
    if (templates.empty() || !templates.front()) {
        // The fallback is used for this bow only: pSelectedItemId keeps its value, so the next
        // call tries the selected skin first again.
        const std::string fallback = m_ItemsConfig && !m_ItemsConfig->m_NormalItems.empty()
                                         ? m_ItemsConfig->m_NormalItems.front().m_ItemId
                                         : "";
        vt::Log::Error("The selected skin '" + pSelectedItemId + "' has no bow template; building '" +
                       fallback + "' instead");
        templates = GetItemTemplateList(fallback);
        if (templates.empty() || !templates.front()) {
            vt::Log::Error("No bow template to spawn");
            return nullptr;
        }
    }
    vt::GameObject* bow = vt::Instantiate(*templates.front());
    auto* controller = bow ? bow->GetComponent<BowArrowController>() : nullptr;
    if (!controller && bow) {
        vt::Log::Error("The bow template '" + templates.front()->name + "' has no bow controller");
        vt::Destroy(bow);  // nothing would own it
    }
    // Also null when instantiation failed or the bow had no controller, so the caller must check
    // it.
    return controller;
}

void SkinsManager::ShowSkinPreview(const std::string& skinId) {
    const std::vector<vt::Ref<vt::GameObject>> templates = GetItemTemplateList(skinId);
    if (templates.empty() || !templates.front()) {
        vt::Log::Warning("The skin '" + skinId + "' has no bow to preview");
        return;
    }
    if (!m_SkinsPreviewPopup) {
        vt::Log::Warning("There is no skin preview popup in the scene");
        return;
    }
    m_SkinsPreviewPopup->Show(*templates.front());
}

}  // namespace vantrel
