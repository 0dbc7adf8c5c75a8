#include "level_objects/burst_particles.h"

#include "effects/pool_manager.h"
#include "platform/game_object.h"
#include "platform/render/gradient.h"
#include "platform/render/particle_effect.h"

namespace vantrel {

void BurstParticles::SetParticles(vt::Color color, vt::Vector3 position) {
    gameObject()->SetActive(true);
    transform().SetPosition(position);
    if (vt::ParticleEffect* fx = m_ParticleSystem.get()) {
        fx->startColor = color;
        // The particle effect multiplies its start colour by this gradient, so the colour keys stay white:
        // each particle shows `color` and fades from opaque to clear over its life.
        static const vt::Gradient kFade({{vt::Color::white(), 0.0f}, {vt::Color::white(), 1.0f}},
                                        {{1.0f, 0.0f}, {0.0f, 1.0f}});
        fx->colorOverLifetime = kFade;
        fx->Clear();
        fx->Play();
    }
    CancelInvoke("DestroySelf");
    Invoke("DestroySelf", 2.0f, [this] { DestroySelf(); });
}

void BurstParticles::DestroySelf() {
    gameObject()->SetActive(false);
    PoolManager<BurstParticles>::pInstance().SetObjectInPool(this);
}

}  // namespace vantrel
