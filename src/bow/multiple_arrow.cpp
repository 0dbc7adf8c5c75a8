/*
 * Launches the arrow itself, then one copy of the template for each direction object that still
 * exists.
 */
#include "bow/multiple_arrow.h"

#include "platform/game_object.h"
#include "platform/scene.h"

namespace vantrel {

void MultipleArrow::ShootArrow(vt::Vector3 direction, float force) {
    Launch(direction, force);
    if (!m_ArrowTemplate) return;
    for (const auto& dir : m_ArrowDirections) {
        if (!dir) continue;
        vt::Transform& t = dir->transform();
        vt::GameObject* extra = vt::Instantiate(*m_ArrowTemplate, t.position(), t.rotation());
        if (!extra) continue;
        extra->transform().SetLocalScale(m_Scale);
        // Only the force is shared; the caller's direction applies to the first arrow alone.
        if (Arrow* a = extra->GetComponent<Arrow>()) a->ShootArrow(t.right(), force);
    }
}

}  // namespace vantrel
