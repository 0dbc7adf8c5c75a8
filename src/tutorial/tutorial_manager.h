// The tutorial step engine: which tutorial steps are completed, which one is playing.
#pragma once

#include <string>

#include "platform/component.h"

namespace vantrel {

class TutorialManager : public vt::Behaviour<TutorialManager> {
public:
    // A tutorial is completed once its name is stored with the value 1.
    bool IsTutorialCompleted(const std::string& name) const;
    void StartTutorial(int index) { mPlaying = index; }
    void CompleteTutorial(int index);
    void StopTutorial() { mPlaying = -1; }
    bool IsPlayingTutorial(int index) const { return mPlaying == index; }

private:
    int mPlaying = -1;
};

}  // namespace vantrel
