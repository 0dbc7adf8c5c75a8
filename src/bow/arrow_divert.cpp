/*
 * Replaces one caught arrow with several. OnTriggerEnter2D turns away anything without both an
 * Arrow and a rigidbody, instantiates a copy of the incoming arrow at each filled placeholder,
 * then frees and shoots the copies, and finally destroys the caught arrow and the divert. The
 * incoming arrow has to last until its speed, scale and copies have been taken.
 */
#include "bow/arrow_divert.h"

#include "bow/arrow.h"
#include "bow/arrow_particle_destroy.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_effect.h"
#include "platform/scene.h"

namespace vantrel {

void ArrowDivert::OnTriggerEnter2D(vt::Collider2D* other) {
    if (!other || mCaught) return;
    vt::GameObject* incoming = other->gameObject();
    // The placeholders are arrows too, so without this check one of them overlapping the trigger
    // could be caught.
    for (const auto& slot : m_Arrows)
        if (slot && slot->gameObject() == incoming) return;
    Arrow* arrow = incoming->GetComponent<Arrow>();
    vt::Rigidbody2D* body = incoming->GetComponent<vt::Rigidbody2D>();
    if (!arrow || !body) return;

    mCaught = true;
    if (m_Collider) m_Collider->SetEnabled(false);
    // With full force off, an incoming velocity of (6, 8) sends the copies out at 10.
    const float force = m_ShootWithFullForce ? kFullForce : body->velocity().Magnitude();
    const vt::Vector3 scale = incoming->transform().lossyScale();

    // Copies of the arrow as it flies now (a split shot stays a split shot) take the placeholders' places.
    for (auto& slot : m_Arrows) {
        if (!slot) continue;
        const vt::Transform& mark = slot->transform();
        vt::GameObject* copy = vt::Instantiate(*incoming, mark.position(), mark.rotation());
        vt::Destroy(slot->gameObject());
        slot = copy ? copy->GetComponent<Arrow>() : nullptr;
    }
    for (const auto& slot : m_Arrows) {
        Arrow* copy = slot.get();
        if (!copy) continue;
        copy->transform().SetParent(nullptr, true);
        // Set after detaching, when local scale equals world scale, so the copy keeps the caught
        // arrow's size.
        copy->transform().SetLocalScale(scale);
        if (copy->m_Rigidbody) copy->m_Rigidbody->SetGravityScale(m_GravityScale);
        copy->ShootArrow(copy->transform().right(), force);
    }

    if (m_CatchEffect) {
        vt::GameObject* sparkle = m_CatchEffect->gameObject();
        sparkle->transform().SetParent(nullptr, true);
        sparkle->SetActive(true);
        m_CatchEffect->Emit(m_CatchBurst);
        vt::Destroy(sparkle, 1.5f);
    }
    // The caught arrow's trail finishes by itself rather than vanishing with the arrow.
    if (arrow->m_Particles) arrow->m_Particles->DestroyAfterDelay();
    vt::Destroy(incoming);
    vt::Destroy(gameObject());
}

}  // namespace vantrel
