#include "level_objects/target.h"

#include "core/game_manager.h"
#include "level_objects/burst_particles.h"
#include "effects/pool_manager.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/sequence_manager.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace vantrel {

bool IsArrowName(const std::string& name) {
    return name.find("Arrow") != std::string::npos && name.find("ArrowDivert") == std::string::npos;
}

void BurstableBase::PickColour() {
    mColorIndex = m_Colors.empty() ? 0 : vt::Random::Range(0, static_cast<int>(m_Colors.size()));
}

void BurstableBase::DetachToRoot() {
    vt::Transform* root = transform().root();
    if (root != &transform()) transform().SetParent(root, true);
}

void BurstableBase::BurstTarget() {
    if (m_IsBursted) return;
    const vt::Vector3 at = transform().position();
    BurstParticles* effect = PoolManager<BurstParticles>::pInstance().GetObjectFromPool();
    if (!effect && m_Particle) {
        vt::GameObject* copy = vt::Instantiate(*m_Particle, at, m_Particle->transform().rotation());
        effect = copy ? copy->GetComponent<BurstParticles>() : nullptr;
    }
    const vt::Color colour = m_Colors.empty() ? vt::Color::white() : m_Colors[static_cast<size_t>(mColorIndex)];
    if (effect) effect->SetParticles(colour, at);
    SoundManager::Play(m_DestroyClip, SoundType::OneShotSFX);
    OnTargetDestroy.Invoke();
    Break();
    m_IsBursted = true;
    if (auto* path = GetComponent<ObjectFollowPath>()) path->SetEnabled(false);
}

void BurstableBase::Break() {
    if (m_Animator) m_Animator->SetEnabled(false);
    const vt::Vector3 centre = transform().position();
    for (const auto& piece : m_RigidBodies) {
        vt::Rigidbody2D* body = piece.get();
        if (!body) continue;
        body->SetBodyType(vt::RigidbodyType2D::Dynamic);
        body->SetSimulated(true);
        body->transform().SetParent(&transform(), true);
        vt::Vector3 d = body->transform().position() - centre;
        const float length = vt::Vector2(d.x, d.y).Magnitude();
        vt::Vector2 direction = length <= 1e-5f ? vt::Vector2{} : vt::Vector2{d.x, d.y} / length;
        body->SetVelocity(direction * 5.0f);
        body->SetAngularVelocity(15.0f);
    }
    StartCoroutine(RemovePiecesOffScreen());
}

namespace {
// Whether nothing of a falling piece can be seen: its art (or, without art, its origin) is outside the view.
bool OffScreen(const vt::Rigidbody2D& piece, const vt::Rect& view) {
    vt::Rect at{piece.transform().position().x, piece.transform().position().y, 0, 0};
    if (const auto* art = piece.GetComponent<vt::SpriteRenderer>(); art && art->sprite) at = art->WorldBounds();
    return at.x > view.x + view.width || at.x + at.width < view.x || at.y > view.y + view.height ||
           at.y + at.height < view.y;
}
}  // namespace

vt::Routine BurstableBase::RemovePiecesOffScreen() {
    while (true) {
        co_await vt::NextFrame();
        const vt::Camera* camera = vt::Camera::main();
        if (!camera) co_return;
        const vt::Rect view = camera->WorldBounds();
        bool falling = false;
        for (const auto& piece : m_RigidBodies) {
            vt::Rigidbody2D* body = piece.get();
            if (!body) continue;
            if (OffScreen(*body, view))
                vt::Destroy(body->gameObject());
            else
                falling = true;
        }
        if (!falling) co_return;
    }
}

// ---- Target ----

void Target::Start() {
    PickColour();
    if (GameManager* gm = GameManager::pInstance.get()) gm->AddTargetToDestroy(this);
}

void Target::OnTriggerEnter2D(vt::Collider2D* other) {
    if (other && IsArrowName(other->gameObject()->name)) KillTarget();
}

void Target::KillTarget() {
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_StandingPlatform) m_StandingPlatform->SetActive(false);
    if (m_SequenceNumber) m_SequenceNumber->SetActive(false);
    DetachToRoot();
    BurstTarget();
    if (m_SequenceManagerBase) m_SequenceManagerBase->OnTargetHit(gameObject());
}

void DamageTarget::OnTriggerEnter2D(vt::Collider2D* /*other*/) {
    m_Health -= m_Damage;
    if (m_Health <= 0.0f) KillTarget();
}

// ---- PropsTarget ----

void PropsTarget::OnTriggerEnter2D(vt::Collider2D* /*other*/) { KillTarget(); }

void PropsTarget::KillTarget() {
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_StandingPlatform) m_StandingPlatform->SetActive(false);
    DetachToRoot();
    BurstTarget();
}

}  // namespace vantrel
