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

    // Its settings in content, read and written by the content loader.
    template <class F>
    void Fields(F& f) {
        f.Component("m_Rigidbody", m_Rigidbody);
        f.Field("m_DestroyTime", m_DestroyTime);
        f.Component("m_Collider", m_Collider);
        f.Component("m_SpriteRenderer", m_SpriteRenderer);
        f.Asset("m_SolidBodyHitClip", m_SolidBodyHitClip);
        f.Component("m_Particles", m_Particles);
        f.Field("m_MaxHeight", m_MaxHeight);
    }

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
