// An arrow: rides on the bow until shot, then flies as a physics body facing its flight, sticks into the
// first solid collider it meets and fades out, or leaves when its lifetime runs out or it climbs too high.
#pragma once

#include "audio/sound_manager.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace vt {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace vt

namespace vantrel {

class ArrowParticleDestroy;

class Arrow : public vt::Behaviour<Arrow> {
public:
    vt::Ref<vt::Rigidbody2D> m_Rigidbody;
    float m_DestroyTime = 5.0f;
    vt::Ref<vt::Collider2D> m_Collider;
    vt::Ref<vt::SpriteRenderer> m_SpriteRenderer;
    AudioClipRef m_SolidBodyHitClip;
    vt::Ref<ArrowParticleDestroy> m_Particles;
    float m_MaxHeight = 20.0f;

    // Launches the arrow with velocity direction x force (x and y used).
    virtual void ShootArrow(vt::Vector3 direction, float force);

    void Update() override;
    void OnCollisionEnter2D(const vt::Collision2D& collision) override;

    bool isArrowMoving() const { return mIsArrowMoving; }

protected:
    void Launch(vt::Vector3 direction, float force);

private:
    void ReleaseTrail();
    vt::Routine FadeOut();

    bool mIsArrowMoving = false;
    float mArrowTime = 0.0f;
    float mColorAlpha = 1.0f;
};

}  // namespace vantrel
