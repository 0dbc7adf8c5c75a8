#include "level_objects/teleport_object.h"

#include "platform/game_object.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"

namespace vantrel {

std::function<bool()> TeleportObject::pGameRunning;

void TeleportObject::Start() { FillPositions(); }

void TeleportObject::FillPositions() {
    for (const auto& point : m_TeleportPoints)
        if (point) mTeleportPositions.push_back(point->transform().position());
}

void TeleportObject::Update() {
    if (!pGameRunning || !pGameRunning()) return;
    mTimer += vt::Time::deltaTime();
    if (mTimer > m_TeleportDelay) {
        Hop();
        mTimer = 0.0f;
    }
}

void TeleportObject::Hop() {
    // A new cycle reads the spots where they are now, so spots that move are followed.
    if (mTeleportPositions.empty()) FillPositions();
    if (mTeleportPositions.empty()) return;
    const int index = vt::Random::Range(0, static_cast<int>(mTeleportPositions.size()));
    Puff();
    transform().SetPosition(mTeleportPositions[static_cast<size_t>(index)]);
    mTeleportPositions.erase(mTeleportPositions.begin() + index);
    Puff();
}

void TeleportObject::Puff() {
    // Nothing to show once what it carried has left it (a target that burst leaves its carrier).
    if (!m_HopPuff || !GetComponentInChildren<vt::SpriteRenderer>()) return;
    m_HopPuff->gameObject()->SetActive(true);
    m_HopPuff->Emit(m_PuffCount);
}

}  // namespace vantrel
