// A forbidden object (a bird): an arrow hitting it knocks it out of the air, and the game controller then
// loses the level.
#pragma once

#include "audio/sound_manager.h"
#include "platform/component.h"
#include "platform/event.h"

namespace vt {
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace vt

namespace vantrel {

class NonShootingItem : public vt::Behaviour<NonShootingItem> {
public:
    // Raised when an arrow hits one; the game controller stops the bow and fails the level 3 s later.
    static inline vt::Event<> OnShooted;

    vt::Ref<vt::Rigidbody2D> m_Rigidbody;
    vt::Ref<vt::Collider2D> m_Collider;   // the trigger area
    vt::Ref<vt::GameObject> m_Particles;  // shown once hit
    vt::Ref<vt::Animator> m_Animator;     // stopped once hit
    AudioClipRef m_KillAudioClip;

    template <class F>
    void Fields(F& f) {
        f.Component("m_Rigidbody", m_Rigidbody);
        f.Component("m_Collider", m_Collider);
        f.Object("m_Particles", m_Particles);
        f.Component("m_Animator", m_Animator);
        f.Asset("m_KillAudioClip", m_KillAudioClip);
    }

    void OnTriggerEnter2D(vt::Collider2D* other) override;

    bool isHit() const { return mHit; }

private:
    bool mHit = false;
};

}  // namespace vantrel
