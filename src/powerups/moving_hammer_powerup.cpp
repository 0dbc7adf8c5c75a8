#include "powerups/moving_hammer_powerup.h"

#include <cmath>

#include "level_objects/target.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene.h"
#include "powerups/pickup_trigger.h"

namespace vantrel {

void MovingHammerPowerup::Update() {
    const vt::Vector3 p = transform().position();
    if (std::fabs(p.x) > kOutOfLevel || std::fabs(p.y) > kOutOfLevel) vt::Destroy(gameObject());
}

void MovingHammerPowerup::OnTriggerEnter2D(vt::Collider2D* other) {
    if (!other || !other->gameObject()) return;
    vt::GameObject* hit = other->gameObject();
    if (IsArrowCollider(other)) {
        if (m_Rigidbody) {
            m_Rigidbody->SetBodyType(vt::RigidbodyType2D::Dynamic);
            const vt::Vector3 up = transform().up();
            m_Rigidbody->SetVelocity(vt::Vector2{up.x, up.y} * kLaunchSpeed);
            m_Rigidbody->SetAngularVelocity(kSpinDegreesPerSecond);
        }
        // The arrow's work is done: it is the hammer that flies on.
        vt::Destroy(hit);
    }
    // A numbered dot hears of the hammer through its own trigger, as it does of anything entering it.
    if (auto* target = hit->GetComponent<Target>()) target->BurstTarget();
    if (hit->tag == "Breakable" && hit->activeSelf()) {
        // The first child is the broken look: it stays in the level while the whole object goes.
        if (hit->transform().childCount() > 0) {
            vt::GameObject* broken = hit->transform().GetChild(0)->gameObject();
            broken->SetActive(true);
            broken->transform().SetParent(transform().parent(), true);
        }
        hit->SetActive(false);
    }
}

}  // namespace vantrel
