// A UI pointer (the tutorial hand) that glides back and forth between two anchored positions at a steady
// speed, showing the gesture to make.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rect_transform.h"

namespace vantrel {

class TutorialArrow : public vt::Behaviour<TutorialArrow> {
public:
    vt::Ref<vt::RectTransform> m_RectTransform;
    vt::Vector2 m_Position1;
    vt::Vector2 m_Position2;
    float m_Speed = 10.0f;  // canvas units per second

    template <class F>
    void Fields(F& f) {
        f.Component("m_RectTransform", m_RectTransform);
        f.Field("m_Position1", m_Position1);
        f.Field("m_Position2", m_Position2);
        f.Field("m_Speed", m_Speed);
    }

    // Each enable heads for the first position again, from wherever the pointer is.
    void OnEnable() override;
    void Update() override;

    vt::Vector3 targetPos() const { return mTargetPos; }

private:
    vt::Vector3 mTargetPos;  // z stays 0
};

// The engine's test for equal vectors: a squared distance below 1e-10.
inline bool Arrived(vt::Vector3 a, vt::Vector3 b) { return (a - b).SqrMagnitude() < 9.9999994e-11f; }

}  // namespace vantrel
