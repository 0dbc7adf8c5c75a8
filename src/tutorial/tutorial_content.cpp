/*
 * Makes the tutorial art and three component classes available under fixed string names, which
 * have to match the names used in content.
 */
#include "tutorial/tutorial_content.h"

#include "platform/content/content.h"
#include "tutorial/hammer_scale_ping_pong.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_art.h"
#include "tutorial/tutorial_manager.h"

namespace vantrel {

void RegisterTutorialComponents() {
    RegisterTutorialArt();
    vt::ComponentRegistry::Register<TutorialManager>("TutorialManager");
    vt::ComponentRegistry::Register<TutorialArrow>("TutorialArrow");
    vt::ComponentRegistry::Register<HammerScalePingPong>("HammerScalePingPong");
}

}  // namespace vantrel
