/*
 * Each frame shifts the object by direction times speed times frame time, once Start has stored
 * the transform.
 */
#include "level_objects/simple_move.h"

#include "platform/game_object.h"
#include "platform/time.h"

namespace vantrel {

void SimpleMove::Start() { m_Transform = &transform(); }

void SimpleMove::Update() {
    if (!m_Transform) return;
    const vt::Vector3 step = m_MoveDirection * (m_MoveSpeed * vt::Time::deltaTime());
    m_Transform->Translate(m_Transform->TransformDirection(step));
}

}  // namespace vantrel
