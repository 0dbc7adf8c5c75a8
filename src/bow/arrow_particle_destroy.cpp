/*
 * Detaches the trail before scheduling its removal, because the arrow may be destroyed straight
 * after the call and would take an attached trail with it.
 */
#include "bow/arrow_particle_destroy.h"

#include "platform/game_object.h"
#include "platform/render/particle_effect.h"
#include "platform/scene.h"

namespace vantrel {

void ArrowParticleDestroy::DestroyAfterDelay() {
    transform().SetParent(nullptr, true);
    if (m_ParticleSystem) m_ParticleSystem->Stop();
    Invoke("DestroyOnDelayComplete", m_DestroyDelay, [this] { DestroyOnDelayComplete(); });
}

void ArrowParticleDestroy::DestroyOnDelayComplete() { vt::Destroy(gameObject()); }

}  // namespace vantrel
