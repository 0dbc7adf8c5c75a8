// A counted target: registers with the game controller on its first frame; an arrow passing through it
// bursts it: a pooled coloured burst effect, a sound, and its pieces thrown apart.
#pragma once

#include <vector>

#include "audio/sound_manager.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace vt {
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace vt

namespace vantrel {

class SequenceManager;

// What a target and a props target share: settings, the burst and the break.
class BurstableBase : public vt::Component {
public:
    vt::Ref<vt::GameObject> m_Particle;  // burst effect template, spawned when the pool is empty
    std::vector<vt::Color> m_Colors{vt::Color::white()};
    AudioClipRef m_DestroyClip;
    std::vector<vt::Ref<vt::Rigidbody2D>> m_RigidBodies;  // the pieces, thrown apart when it breaks
    vt::Ref<vt::Animator> m_Animator;
    vt::Ref<vt::Collider2D> m_Collider;
    vt::Ref<vt::GameObject> m_StandingPlatform;

    // Its settings in content, read and written by the content loader.
    template <class F>
    void Fields(F& f) {
        f.Template("m_Particle", m_Particle);
        f.Field("m_Colors", m_Colors);
        f.Asset("m_DestroyClip", m_DestroyClip);
        f.ComponentList("m_RigidBodies", m_RigidBodies);
        f.Component("m_Animator", m_Animator);
        f.Component("m_Collider", m_Collider);
        f.Object("m_StandingPlatform", m_StandingPlatform);
    }

    // Raised once when the target bursts; cleared when the target is destroyed.
    vt::Event<> OnTargetDestroy;

    bool IsBursted() const { return m_IsBursted; }
    int colorIndex() const { return mColorIndex; }

    virtual void KillTarget() = 0;
    // Bursts the target (once): effect, sound, OnTargetDestroy, pieces. Power-ups call it directly.
    virtual void BurstTarget();

    void OnDestroy() override { OnTargetDestroy.Clear(); }

protected:
    void PickColour();
    // Detaches from any moving parent, keeping the world placement.
    void DetachToRoot();
    // Throws the pieces apart; they fall under gravity and each is removed once it has left the view.
    void Break();
    // Sets one piece flying from where it is; it leaves the target's motion and falls under gravity.
    void ThrowPiece(vt::Rigidbody2D& piece, vt::Vector2 velocity, float degreesPerSecond);
    void RemovePiecesOnceOffScreen();

    int mColorIndex = 0;
    bool m_IsBursted = false;

private:
    vt::Routine RemovePiecesOffScreen();
    bool mRemovingPieces = false;
};

class Target : public vt::Behaviour<Target, BurstableBase> {
public:
    // Raised by every counted target on its first frame; the game controller listens and counts it.
    static inline vt::Event<Target*> OnTargetRegister;

    vt::Ref<SequenceManager> m_SequenceManagerBase;
    vt::Ref<vt::GameObject> m_SequenceNumber;

    template <class F>
    void Fields(F& f) {
        BurstableBase::Fields(f);
        f.Component("m_SequenceManagerBase", m_SequenceManagerBase);
        f.Object("m_SequenceNumber", m_SequenceNumber);
    }

    void Start() override;
    void OnTriggerEnter2D(vt::Collider2D* other) override;
    void KillTarget() override;
    // Also hides the number badge, however it bursts: power-ups burst targets without hitting them.
    void BurstTarget() override;
};

// Needs several hits: every collider entering takes m_Damage off m_Health. Every hit it survives jolts it
// and knocks off the next of its armour pieces, which falls away like a burst piece.
class DamageTarget : public vt::Behaviour<DamageTarget, Target> {
public:
    float m_Damage = 0.5f;
    float m_Health = 1.0f;
    // The armour drawn over the target, in the order hits knock it off. Listed in m_RigidBodies as well,
    // so a burst throws whatever is still on.
    std::vector<vt::Ref<vt::Rigidbody2D>> m_Armor;

    template <class F>
    void Fields(F& f) {
        Target::Fields(f);
        f.Field("m_Damage", m_Damage);
        f.Field("m_Health", m_Health);
        f.ComponentList("m_Armor", m_Armor);
    }

    void OnTriggerEnter2D(vt::Collider2D* other) override;

private:
    void ShowHit(vt::Collider2D* other);

    bool mHasRestScale = false;
    vt::Vector3 mRestScale;
};

// Decoration that bursts like a target on any contact but does not count towards completion.
class PropsTarget : public vt::Behaviour<PropsTarget, BurstableBase> {
public:
    void Start() override { PickColour(); }
    void OnTriggerEnter2D(vt::Collider2D* other) override;
    void KillTarget() override;
};

// Whether a collider entering a target is an arrow: its object's name says "Arrow" but not "ArrowDivert".
bool IsArrowName(const std::string& name);

}  // namespace vantrel
