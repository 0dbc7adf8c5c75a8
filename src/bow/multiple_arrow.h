// The split-shot arrow: shooting it also launches extra arrows along fixed direction transforms.
#pragma once

#include <vector>

#include "bow/arrow.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class MultipleArrow : public vt::Behaviour<MultipleArrow, Arrow> {
public:
    vt::Ref<vt::GameObject> m_ArrowTemplate;
    // Launch point and, by its local x axis, direction of each extra arrow, read at the moment of the shot.
    std::vector<vt::Ref<vt::GameObject>> m_ArrowDirections;
    vt::Vector3 m_Scale{1.0f, 1.0f, 1.0f};

    template <class F>
    void Fields(F& f) {
        Arrow::Fields(f);
        f.Template("m_ArrowTemplate", m_ArrowTemplate);
        f.ObjectList("m_ArrowDirections", m_ArrowDirections);
        f.Field("m_Scale", m_Scale);
    }

    void ShootArrow(vt::Vector3 direction, float force) override;
};

}  // namespace vantrel
