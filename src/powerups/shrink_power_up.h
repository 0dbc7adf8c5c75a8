// A pick-up that shrinks the listed birds for a while: the first arrow through it tweens them down, and
// after a hold they grow back. It stays, hidden and inert, until the level goes, so the grow-back can run.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/tween/tween.h"

namespace vt {
class Collider2D;
class GameObject;
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace vt

namespace vantrel {

class ShrinkPowerUp : public vt::Behaviour<ShrinkPowerUp> {
public:
    std::vector<vt::Ref<vt::GameObject>> m_BirdsToShrink;
    float m_ScaleDownTime = 0.5f;   // seconds of the shrink
    float m_ScaleUpTime = 5.0f;     // seconds of the grow-back
    float m_ShrinkHoldTime = 1.0f;  // from the start of the shrink to the start of the grow-back
    float m_ShrinkScale = 0.5f;
    float m_NonShrinkScale = 1.0f;
    vt::Ref<vt::GameObject> m_TutorialObject;
    vt::Ref<vt::SpriteRenderer> m_SpriteRenderer;
    vt::Ref<vt::PolygonCollider2D> m_PolygonCollider;
    vt::Ref<vt::GameObject> m_PowerupParticles;
    vt::Ref<vt::GameObject> m_DestroyParticles;

    template <class F>
    void Fields(F& f) {
        f.ObjectList("m_BirdsToShrink", m_BirdsToShrink);
        f.Field("m_ScaleDownTime", m_ScaleDownTime);
        f.Field("m_ScaleUpTime", m_ScaleUpTime);
        f.Field("m_ShrinkHoldTime", m_ShrinkHoldTime);
        f.Field("m_ShrinkScale", m_ShrinkScale);
        f.Field("m_NonShrinkScale", m_NonShrinkScale);
        f.Object("m_TutorialObject", m_TutorialObject);
        f.Component("m_SpriteRenderer", m_SpriteRenderer);
        f.Component("m_PolygonCollider", m_PolygonCollider);
        f.Object("m_PowerupParticles", m_PowerupParticles);
        f.Template("m_DestroyParticles", m_DestroyParticles);
    }

    void ShrinkBirds();
    // Runs as the delayed call "ScaleUp"; a destroyed pick-up's pending call is dropped with it.
    void ScaleUp();

    void OnTriggerEnter2D(vt::Collider2D* other) override;
    void OnDestroy() override;

    bool used() const { return mUsed; }

private:
    void ScaleBirds(float scale, float seconds);

    bool mUsed = false;
    std::vector<vt::TweenHandle> mScaleTweens;  // this pick-up's tweens on the birds, and only those
};

}  // namespace vantrel
