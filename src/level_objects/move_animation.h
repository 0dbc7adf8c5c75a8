// Swings back and forth between two local positions until the first arrow touches it; then it stays.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/tween/tween.h"

namespace vantrel {

class MoveAnimation : public vt::Behaviour<MoveAnimation> {
public:
    float m_Time = 0.0f;  // seconds per one-way swing
    vt::Vector3 m_LocalStartPosition{};
    vt::Vector3 m_LocalEndPosition{};

    template <class F>
    void Fields(F& f) {
        f.Field("m_Time", m_Time);
        f.Field("m_LocalStartPosition", m_LocalStartPosition);
        f.Field("m_LocalEndPosition", m_LocalEndPosition);
    }

    void Start() override;
    void OnTriggerEnter2D(vt::Collider2D* other) override;
    void OnDestroy() override;
    // Stops the swing where it is, for good (a freeze).
    void Stop();

    bool isSwinging() const { return m_LtDec.isTweening(); }

private:
    vt::TweenHandle m_LtDec;
};

}  // namespace vantrel
