// A target that takes part in a sequence: every collider entering it is reported to its sequence manager
// after the ordinary hit, whether or not that entry burst it.
#pragma once

#include "level_objects/target.h"

namespace vantrel {

class SequenceTarget : public vt::Behaviour<SequenceTarget, Target> {
public:
    vt::Ref<SequenceManager> m_SequenceManager;

    template <class F>
    void Fields(F& f) {
        Target::Fields(f);
        f.Component("m_SequenceManager", m_SequenceManager);
    }

    void OnTriggerEnter2D(vt::Collider2D* other) override;
    // The hammer bursts it: that counts as its hit in the sequence.
    void OnBurstFromHammer();
};

// Bursts a target that a power-up struck from afar (the HUD's hammer, a burst star): nothing entered it, but
// a numbered dot still counts as its hit in its sequence, so the order goes on from it. Nothing for a target
// already burst.
void BurstByPowerUp(Target& target);

}  // namespace vantrel
