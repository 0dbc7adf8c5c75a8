/*
 * Bursts targets and props on contact and clears away their pieces. A trigger contact leads to
 * KillTarget, which switches off the collider and platform, detaches the object and calls
 * BurstTarget for the effect, sound, event and Break. Break throws the pieces through ThrowPiece,
 * and a coroutine destroys them as they leave the view. A damage target sheds armour along the
 * same path while it survives. A piece's Dynamic body type marks it as thrown, and the throwing
 * and removal code both rely on that.
 */
#include "level_objects/target.h"

#include "effects/pool_manager.h"
#include "level_objects/burst_particles.h"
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
#include "platform/tween/tween.h"

namespace vantrel {

// The match is case-sensitive and works on substrings: "Arrow(Clone)" passes, while "ArrowDivert2"
// is rejected although it contains "Arrow".
bool IsArrowName(const std::string& name) {
    return name.find("Arrow") != std::string::npos && name.find("ArrowDivert") == std::string::npos;
}

// With no colours the index stays 0 and points at nothing, so BurstTarget tests for an empty list
// before indexing.
void BurstableBase::PickColour() {
    mColorIndex = m_Colors.empty() ? 0 : vt::Random::Range(0, static_cast<int>(m_Colors.size()));
}

void BurstableBase::DetachToRoot() {
    vt::Transform* root = transform().root();
    // An object already at the top is its own root and must not be made its own parent.
    if (root != &transform()) transform().SetParent(root, true);
}

void BurstableBase::BurstTarget() {
    if (m_IsBursted) return;
    const vt::Vector3 at = transform().position();
    BurstParticles* effect = PoolManager<BurstParticles>::pInstance().GetObjectFromPool();
    // An empty pool falls back to a copy of the template. With neither, the burst goes on without
    // an effect.
    if (!effect && m_Particle) {
        vt::GameObject* copy = vt::Instantiate(*m_Particle, at, m_Particle->transform().rotation());
        effect = copy ? copy->GetComponent<BurstParticles>() : nullptr;
    }
    const vt::Color colour =
        m_Colors.empty() ? vt::Color::white() : m_Colors[static_cast<size_t>(mColorIndex)];
    if (effect) effect->SetParticles(colour, at);
    SoundManager::Play(m_DestroyClip, SoundType::OneShotSFX);
    OnTargetDestroy.Invoke();
    Break();
    m_IsBursted = true;
    // The pieces now hang under this transform, so path following ends with the burst.
    if (auto* path = GetComponent<ObjectFollowPath>()) path->SetEnabled(false);
}

void BurstableBase::Break() {
    if (m_Animator) m_Animator->SetEnabled(false);
    const vt::Vector3 centre = transform().position();
    for (const auto& piece : m_RigidBodies) {
        vt::Rigidbody2D* body = piece.get();
        // A piece already flying (armour knocked off by an earlier hit) keeps its course.
        if (!body || (body->bodyType() == vt::RigidbodyType2D::Dynamic && body->simulated())) continue;
        body->transform().SetParent(&transform(), true);
        vt::Vector3 d = body->transform().position() - centre;
        const float length = vt::Vector2(d.x, d.y).Magnitude();
        // A piece 3 right and 4 up has length 5 and direction (0.6, 0.8), so it leaves at (3, 4).
        // One at the centre gets no push, which avoids dividing by zero.
        vt::Vector2 direction = length <= 1e-5f ? vt::Vector2{} : vt::Vector2{d.x, d.y} / length;
        ThrowPiece(*body, direction * 5.0f, 15.0f);
    }
    RemovePiecesOnceOffScreen();
}

void BurstableBase::ThrowPiece(vt::Rigidbody2D& piece, vt::Vector2 velocity, float degreesPerSecond) {
    piece.SetBodyType(vt::RigidbodyType2D::Dynamic);
    piece.SetSimulated(true);
    piece.SetVelocity(velocity);
    piece.SetAngularVelocity(degreesPerSecond);
}

void BurstableBase::RemovePiecesOnceOffScreen() {
    // One loop serves all the pieces, since it rereads m_RigidBodies each frame and so picks up
    // armour thrown later.
    if (!mRemovingPieces) StartCoroutine(RemovePiecesOffScreen());
}

namespace {
// Whether nothing of a falling piece can be seen: its art (or, without art, its origin) is outside the view.
bool OffScreen(const vt::Rigidbody2D& piece, const vt::Rect& view) {
    vt::Rect at;
    if (const auto* art = piece.GetComponent<vt::SpriteRenderer>(); art && art->sprite) {
        at = art->WorldBounds();
    } else {
        const vt::Vector3 p = piece.transform().position();
        at = {p.x, p.y, 0, 0};
    }
    // The comparisons are strict, so a piece just touching an edge still counts as visible. All
    // four sides count: a piece that flies out over the top is removed too.
    return at.x > view.x + view.width || at.x + at.width < view.x || at.y > view.y + view.height ||
           at.y + at.height < view.y;
}
}  // namespace

vt::Routine BurstableBase::RemovePiecesOffScreen() {
    mRemovingPieces = true;
    while (true) {
        co_await vt::NextFrame();
        const vt::Camera* camera = vt::Camera::main();
        // Without a main camera there is no view to test against, so the loop ends and leaves the
        // pieces; a later throw can start it again.
        if (!camera) break;
        const vt::Rect view = camera->WorldBounds();
        bool falling = false;
        for (const auto& piece : m_RigidBodies) {
            vt::Rigidbody2D* body = piece.get();
            if (!body || body->bodyType() != vt::RigidbodyType2D::Dynamic) continue;  // not thrown yet
            if (OffScreen(*body, view))
                vt::Destroy(body->gameObject());
            else
                falling = true;
        }
        if (!falling) break;
    }
    mRemovingPieces = false;
}

// ---- Target ----

void Target::Start() {
    // The colour is picked before registering so that listeners can already read colorIndex().
    PickColour();
    OnTargetRegister.Invoke(this);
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
    // The sequence manager hears of the hit last, after OnTargetDestroy has been raised. A direct
    // BurstTarget call does not reach it.
    if (m_SequenceManagerBase) m_SequenceManagerBase->OnTargetHit(gameObject());
}

void Target::BurstTarget() {
    if (m_SequenceNumber) m_SequenceNumber->SetActive(false);
    BurstableBase::BurstTarget();
}

void DamageTarget::OnTriggerEnter2D(vt::Collider2D* other) {
    // With the default values the first hit leaves 0.5 and shows a hit; the second reaches 0 and
    // kills. Unlike the base class, this does not check for an arrow.
    m_Health -= m_Damage;
    if (m_Health <= 0.0f)
        KillTarget();
    else
        ShowHit(other);
}

void DamageTarget::ShowHit(vt::Collider2D* other) {
    // The next armour piece flies off the way the hitter was going (away from it when it has no body),
    // with a little lift, and falls.
    for (const auto& armor : m_Armor) {
        vt::Rigidbody2D* piece = armor.get();
        if (!piece || piece->bodyType() == vt::RigidbodyType2D::Dynamic) continue;
        vt::Vector2 away{1.0f, 0.0f};
        if (vt::Rigidbody2D* hitter = other ? other->attachedRigidbody() : nullptr;
            hitter && hitter->velocity().Magnitude() > 1e-3f) {
            // A hitter moving at (-8, 0) gives (-1, 0), so the piece leaves at (-4, 2) with a spin
            // of 240.
            away = hitter->velocity().Normalized();
        } else if (other) {
            const vt::Vector3 d = transform().position() - other->transform().position();
            if (vt::Vector2(d.x, d.y).Magnitude() > 1e-3f) away = vt::Vector2(d.x, d.y).Normalized();
        }
        piece->transform().SetParent(transform().root(), true);
        ThrowPiece(*piece, away * 4.0f + vt::Vector2{0.0f, 2.0f}, away.x >= 0.0f ? -240.0f : 240.0f);
        RemovePiecesOnceOffScreen();
        break;
    }
    // And the target jolts: it swells and settles back.
    if (!mHasRestScale) {
        // The rest scale is kept from the first surviving hit. Reading it again during a jolt
        // would take a swollen size as normal, and the target would grow with quick hits.
        mRestScale = transform().localScale();
        mHasRestScale = true;
    }
    transform().SetLocalScale(mRestScale * 1.25f);
    vt::Tween::ScaleLocal(gameObject(), mRestScale, 0.25f).SetEase(vt::Ease::OutBack);
}

// ---- PropsTarget ----

void PropsTarget::OnTriggerEnter2D(vt::Collider2D* /*other*/) { KillTarget(); }

// Does without the sequence steps of Target::KillTarget, as a prop has no badge or sequence
// manager.
void PropsTarget::KillTarget() {
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_StandingPlatform) m_StandingPlatform->SetActive(false);
    DetachToRoot();
    BurstTarget();
}

}  // namespace vantrel
