// The hammer of the "Hammer" power-up: spawned by the power-up inventory, it waits, unseen, for the next
// press that lands on a standing target, then swings down onto that target and smashes it (the target
// bursts as from an arrow, so it counts). Presses that miss leave it waiting.
#pragma once

#include "level_objects/target.h"
#include "platform/component.h"
#include "platform/event.h"
#include "tutorial/tutorial_manager.h"

namespace vantrel {

class HammerPowerUp : public vt::Behaviour<HammerPowerUp> {
public:
    // Raised once, when the hammer strikes; set by whoever spawns it.
    vt::Action OnHammerUsed;
    vt::Ref<TutorialManager> mTutorialManager;  // found in the scene on the first frame
    float m_SwingTime = 0.15f;                  // seconds from the raised hammer to the blow
    float m_HeadReach = 1.0f;                   // world units from the grip (its pivot) to the head

    template <class F>
    void Fields(F& f) {
        f.Field("m_SwingTime", m_SwingTime);
        f.Field("m_HeadReach", m_HeadReach);
    }

    void Start() override;
    void Update() override;

    // The target it is swinging at, once a press has chosen one.
    Target* pStruckTarget() const { return mTarget.get(); }

private:
    Target* TargetUnderPointer() const;
    void Strike();

    vt::Ref<Target> mTarget;
    float mSwing = 0.0f;
};

}  // namespace vantrel
