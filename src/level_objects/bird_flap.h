// A bird's wing beat: cycles its sprite through the wing frames while its animator runs, facing the way it
// flies; once the animator is stopped (the bird was hit) it shows the dazed frame and stays on it.
#pragma once

#include "platform/component.h"
#include "platform/render/sprite.h"

namespace vt {
class Animator;
class SpriteRenderer;
}  // namespace vt

namespace vantrel {

class BirdFlap : public vt::Behaviour<BirdFlap> {
public:
    vt::Ref<vt::SpriteRenderer> m_Renderer;
    vt::Ref<vt::Animator> m_Animator;
    vt::SpritePtr m_WingsUp;
    vt::SpritePtr m_WingsMid;
    vt::SpritePtr m_WingsDown;
    vt::SpritePtr m_Dazed;
    float m_BeatPeriod = 0.36f;  // seconds per full wing beat

    template <class F>
    void Fields(F& f) {
        f.Component("m_Renderer", m_Renderer);
        f.Component("m_Animator", m_Animator);
        f.Asset("m_WingsUp", m_WingsUp);
        f.Asset("m_WingsMid", m_WingsMid);
        f.Asset("m_WingsDown", m_WingsDown);
        f.Asset("m_Dazed", m_Dazed);
        f.Field("m_BeatPeriod", m_BeatPeriod);
    }

    void Update() override;

private:
    float mElapsed = 0.0f;
    float mLastX = 0.0f;
    bool mHasLastX = false;
};

}  // namespace vantrel
