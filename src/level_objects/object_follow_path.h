// Travels a closed loop of points at a steady speed; points are read every frame, so moving points are
// followed.
#pragma once

#include <vector>

#include "platform/component.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class ObjectFollowPath : public vt::Behaviour<ObjectFollowPath> {
public:
    std::vector<vt::Ref<vt::GameObject>> m_PathPoints;
    float m_MoveSpeed = 0.0f;

    template <class F>
    void Fields(F& f) {
        f.ObjectList("m_PathPoints", m_PathPoints);
        f.Field("m_MoveSpeed", m_MoveSpeed);
    }

    void Stop() { SetEnabled(false); }
    void Update() override;

    int targetPointIndex() const { return mTargetPointIndex; }

private:
    int mTargetPointIndex = 0;
};

}  // namespace vantrel
