#include "tutorial/tutorial_content.h"

#include "platform/content/content.h"
#include "tutorial/tutorial_manager.h"

namespace vantrel {

void RegisterTutorialComponents() { vt::ComponentRegistry::Register<TutorialManager>("TutorialManager"); }

}  // namespace vantrel
