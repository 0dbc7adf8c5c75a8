// Removes its object a set time after it appears: for one-off effects that end themselves.
#pragma once

#include "platform/component.h"
#include "platform/scene.h"

namespace vantrel {

class SelfDestruct : public vt::Behaviour<SelfDestruct> {
public:
    float m_Lifetime = 2.0f;  // seconds of game time

    template <class F>
    void Fields(F& f) {
        f.Field("m_Lifetime", m_Lifetime);
    }

    void Start() override { vt::Destroy(gameObject(), m_Lifetime); }
};

}  // namespace vantrel
