/*
 * Instantiates the bird hit template on request; each Awake makes its manager the shared Instance.
 */
#include "effects/vfx_manager.h"

#include "platform/scene.h"

namespace vantrel {

void VfxManager::Awake() { Instance = this; }

void VfxManager::PlayBirdHitVfx(vt::Vector3 pos) {
    if (vt::GameObject* vfx = birdHitVfx.get()) vt::Instantiate(*vfx, pos, vt::Quaternion::identity());
}

}  // namespace vantrel
