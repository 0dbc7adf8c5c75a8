#include "tutorial/tutorial_manager.h"

#include "platform/prefs.h"

namespace vantrel {

bool TutorialManager::IsTutorialCompleted(const std::string& name) const {
    return vt::Prefs::GetInt(name, -1) == 1;
}

void TutorialManager::CompleteTutorial(int index) {
    if (mPlaying == index) mPlaying = -1;
}

}  // namespace vantrel
