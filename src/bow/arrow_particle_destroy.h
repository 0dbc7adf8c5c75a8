// An arrow's trail: once released it leaves the arrow, stops emitting and is removed after a delay.
#pragma once

#include "platform/component.h"

namespace vt {
class ParticleEffect;
}

namespace vantrel {

class ArrowParticleDestroy : public vt::Behaviour<ArrowParticleDestroy> {
public:
    float m_DestroyDelay = 5.0f;
    vt::Ref<vt::ParticleEffect> m_ParticleSystem;

    template <class F>
    void Fields(F& f) {
        f.Field("m_DestroyDelay", m_DestroyDelay);
        f.Component("m_ParticleSystem", m_ParticleSystem);
    }

    void DestroyAfterDelay();
    void DestroyOnDelayComplete();
};

}  // namespace vantrel
