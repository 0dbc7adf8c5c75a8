// Test helpers for 2D physics: an engine with a physics module, object builders, and a component that
// writes the contacts it hears into a journal.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene.h"
#include "support/recorder.h"

namespace test {

// Notes "<label>.TriggerEnter:<other object>" and the like; an optional hook runs on each contact.
class ContactLog : public vt::Behaviour<ContactLog> {
public:
    ContactLog() = default;
    ContactLog(Journal* journal, std::string label) : journal(journal), label(std::move(label)) {}

    // While this is null nothing is written down, but the hook still runs.
    Journal* journal = nullptr;
    std::string label;
    // The last argument is null for trigger contacts. For collisions it points at the callback's
    // own argument, so a hook that needs the data later has to copy it.
    std::function<void(ContactLog&, const std::string& what, vt::Collider2D* other, const vt::Collision2D*)>
        hook;
    // Holds the latest enter only; an exit leaves it as it was.
    vt::Collision2D lastCollision;
    int collisionEnters = 0;

    void OnTriggerEnter2D(vt::Collider2D* other) override { Note("TriggerEnter", other, nullptr); }
    void OnTriggerExit2D(vt::Collider2D* other) override { Note("TriggerExit", other, nullptr); }
    void OnCollisionEnter2D(const vt::Collision2D& c) override {
        // Stored and counted before Note, so a hook run from there already finds this contact in
        // both fields.
        lastCollision = c;
        ++collisionEnters;
        Note("CollisionEnter", c.collider, &c);
    }
    void OnCollisionExit2D(const vt::Collision2D& c) override { Note("CollisionExit", c.collider, &c); }

private:
    // The entry goes in before the hook runs, so a hook that reads the journal finds its own
    // contact there. A null other is written as "?".
    void Note(const std::string& what, vt::Collider2D* other, const vt::Collision2D* c) {
        if (journal) journal->push_back(label + "." + what + ":" + (other ? other->gameObject()->name : "?"));
        if (hook) hook(*this, what, other, c);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // At this step Steps(50) covers one second.
    static constexpr float kStep = 0.02f;

    // Log hands this address to its components, and members are destroyed in reverse order:
    // declared below engine, the journal would be gone while those components still pointed at it.
    Journal journal;  // outlives the engine
    vt::Engine engine;
    // Initialised from engine, so it has to stay declared after it.
    vt::PhysicsModule& physics = engine.AddModule<vt::PhysicsModule>();

    vt::Scene& scene() { return engine.scene(); }
    void Steps(int n) { engine.StepFrames(n, kStep); }

    vt::GameObject* Object(const std::string& name, vt::Vector2 position, vt::Transform* parent = nullptr) {
        vt::GameObject* go = scene().CreateGameObject(name, parent);
        go->transform().SetPosition({position.x, position.y, 0.0f});
        return go;
    }
    // A static box (no body).
    vt::BoxCollider2D* Box(const std::string& name, vt::Vector2 position, vt::Vector2 size,
                           bool trigger = false) {
        auto* c = Object(name, position)->AddComponent<vt::BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    // A dynamic circle body.
    vt::Rigidbody2D* Ball(const std::string& name, vt::Vector2 position, vt::Vector2 velocity,
                          float radius = 0.25f, float gravityScale = 0.0f) {
        vt::GameObject* go = Object(name, position);
        auto* rb = go->AddComponent<vt::Rigidbody2D>();
        rb->SetVelocity(velocity);
        // With the default scale of 0 gravity does not bend the path, so a test can work it out
        // from the velocity alone.
        rb->SetGravityScale(gravityScale);
        go->AddComponent<vt::CircleCollider2D>()->SetRadius(radius);
        return rb;
    }
    ContactLog* Log(vt::GameObject* go, const std::string& label) {
        return go->AddComponent<ContactLog>(&journal, label);
    }
    // For "ball", the entry "ball.TriggerEnter:Wall" comes back as "TriggerEnter:Wall"; entries of
    // "ball2" stay out, since the match includes the dot.
    Journal Of(const std::string& label) const { return Only(journal, label); }
};

}  // namespace test
