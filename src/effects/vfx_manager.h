// Plays the game's one-off visual effects (the burst when an arrow hits a bird) from effect templates.
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"

namespace vantrel {

class VfxManager : public vt::Behaviour<VfxManager> {
public:
    // The effect spawned on a bird hit; the template's own components remove each copy when it is done.
    vt::Ref<vt::GameObject> birdHitVfx;

    template <class F>
    void Fields(F& f) {
        f.Template("birdHitVfx", birdHitVfx);
    }

    // The manager created last.
    static inline vt::Ref<VfxManager> Instance;

    void Awake() override;

    // Spawns a copy of birdHitVfx at pos, unrotated; does nothing when there is no template.
    void PlayBirdHitVfx(vt::Vector3 pos);
};

}  // namespace vantrel
