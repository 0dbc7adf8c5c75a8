// The pooled burst effect of a target: shown in the target's colour, fading, then back in the pool.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace vt {
class ParticleEffect;
}

namespace vantrel {

class BurstParticles : public vt::Behaviour<BurstParticles> {
public:
    vt::Ref<vt::ParticleEffect> m_ParticleSystem;

    template <class F>
    void Fields(F& f) {
        f.Component("m_ParticleSystem", m_ParticleSystem);
    }

    // Shows one burst at `position` in `color`, fading out over each particle's life; 2 s later the
    // effect hides itself and goes back into the pool.
    void SetParticles(vt::Color color, vt::Vector3 position);
    void DestroySelf();
};

}  // namespace vantrel
