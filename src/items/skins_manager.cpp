#include "items/skins_manager.h"

#include "bow/bow_arrow_controller.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace vantrel {

BowArrowController* SkinsManager::LoadSelectedBowAndArrow() {
    if (m_BowTemplates.empty() || !m_BowTemplates.front()) {
        vt::Log::Error("No bow template to spawn");
        return nullptr;
    }
    vt::GameObject* bow = vt::Instantiate(*m_BowTemplates.front());
    auto* controller = bow ? bow->GetComponent<BowArrowController>() : nullptr;
    if (!controller) vt::Log::Error("The bow template '" + m_BowTemplates.front()->name + "' has no bow controller");
    return controller;
}

}  // namespace vantrel
