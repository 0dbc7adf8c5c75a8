// Catches the first arrow that enters it and sends copies of that arrow out along its placeholder arrows.
// It lives with the arrows rather than the level objects because it spawns and shoots them.
#pragma once

#include <vector>

#include "platform/component.h"

namespace vt {
class Collider2D;
class ParticleEffect;
}  // namespace vt

namespace vantrel {

class Arrow;

class ArrowDivert : public vt::Behaviour<ArrowDivert> {
public:
    static constexpr float kFullForce = 20.0f;

    // Where, and by their local x axis in which direction, redirected arrows leave; children of the divert.
    std::vector<vt::Ref<Arrow>> m_Arrows;
    vt::Ref<vt::Collider2D> m_Collider;  // the catching area (a trigger)
    bool m_ShootWithFullForce = true;    // leave at kFullForce; otherwise at the incoming arrow's speed
    float m_GravityScale = 1.0f;         // given to the redirected arrows
    // Optional sparkle, a child emitting in world space: it stays behind for a moment when the divert goes.
    vt::Ref<vt::ParticleEffect> m_CatchEffect;
    int m_CatchBurst = 24;

    template <class F>
    void Fields(F& f) {
        f.ComponentList("m_Arrows", m_Arrows);
        f.Component("m_Collider", m_Collider);
        f.Field("m_ShootWithFullForce", m_ShootWithFullForce);
        f.Field("m_GravityScale", m_GravityScale);
        f.Component("m_CatchEffect", m_CatchEffect);
        f.Field("m_CatchBurst", m_CatchBurst);
    }

    void OnTriggerEnter2D(vt::Collider2D* other) override;

private:
    bool mCaught = false;  // one catch only, even when several arrows enter in the same step
};

}  // namespace vantrel
