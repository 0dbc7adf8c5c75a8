/*
 * Ties two component classes to the string keys that content names them by, so a class can be
 * renamed as long as its string stays the same.
 */
#include "tutorial/scripted/scripted_tutorials_content.h"

#include "bow/bow_position_updater.h"
#include "platform/content/content.h"
#include "platform/render/sprite_renderer.h"
#include "tutorial/scripted/bow_reposition_tutorial_manager.h"
#include "tutorial/scripted/divert_arrow_tutorial.h"

namespace vantrel {

void RegisterScriptedTutorialComponents() {
    vt::ComponentRegistry::Register<BowRePositionTutorialManager>("BowRePositionTutorialManager");
    vt::ComponentRegistry::Register<DivertArrowTutorial>("DivertArrowTutorial");
}

}  // namespace vantrel
