// A level that introduces a HUD power-up: at the level's start, while its tutorial step is not
// completed, it plays that step (which brings the power-up's button forward) and tops the player's
// count up to a free few, so the lesson never ends in the store. Once the step is completed the level
// plays as any other.
#pragma once

#include <string>

#include "platform/component.h"

namespace vantrel {

class PowerUpTutorial : public vt::Behaviour<PowerUpTutorial> {
public:
    int m_TutorialIndex = 2;  // the hammer button's step
    std::string m_PowerupName = "Hammer";
    int m_FreeQuantity = 1;

    template <class F>
    void Fields(F& f) {
        f.Field("m_TutorialIndex", m_TutorialIndex);
        f.Field("m_PowerupName", m_PowerupName);
        f.Field("m_FreeQuantity", m_FreeQuantity);
    }

    // Waits for the level to start (it is built before it starts): the game controller sets the HUD up
    // then, and the step goes over it.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStart();
    bool mListening = false;
};

}  // namespace vantrel
