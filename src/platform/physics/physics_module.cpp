#include "platform/physics/physics_module.h"

#include "platform/physics/collider2d.h"
#include "platform/physics/internal/world2d.h"
#include "platform/physics/rigidbody2d.h"

namespace vt {
namespace {
// Components look the module up often; the answer is kept until a physics module comes or goes.
struct Lookup {
    Engine* engine = nullptr;
    PhysicsModule* module = nullptr;
    bool valid = false;
} gLookup;
}  // namespace

PhysicsModule::PhysicsModule() : mWorld(std::make_unique<detail::World2D>()) {
    gLookup.valid = false;
    // Physics components already enabled in the running scene enter the new world.
    if (Scene* scene = Scene::Active()) {
        for (Rigidbody2D* rb : scene->FindObjectsOfType<Rigidbody2D>())
            if (rb->isActiveAndEnabled()) mWorld->AddBody(*rb);
        for (Collider2D* c : scene->FindObjectsOfType<Collider2D>())
            if (c->isActiveAndEnabled()) mWorld->AddCollider(*c);
    }
}

PhysicsModule::~PhysicsModule() {
    gLookup.valid = false;
    mWorld.reset();
}

PhysicsModule* PhysicsModule::Current() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    if (!gLookup.valid || gLookup.engine != e) {
        gLookup.engine = e;
        gLookup.module = e->GetModule<PhysicsModule>();
        gLookup.valid = true;
    }
    return gLookup.module;
}

void PhysicsModule::FixedStep(float fixedDelta) {
    // The frame's last step (what is left in the accumulator is well short of another) is followed by
    // AfterFixedSteps, which shows the interpolated poses.
    const Engine* e = Engine::Current();
    const bool last = e && e->fixedAccumulator() < Time::kFixedDeltaTime - 1e-4f;
    mWorld->Step(fixedDelta, kVelocityIterations, kPositionIterations, last);
}

void PhysicsModule::AfterFixedSteps() {
    Engine* e = Engine::Current();
    if (!e) {
        mWorld->WriteUnwritten();
        return;
    }
    mWorld->ShowInterpolated(e->fixedAccumulator() / Time::kFixedDeltaTime);
}

void PhysicsModule::OnSceneUnloading(Scene& scene) {
    (void)scene;
    mWorld->Clear();
}

Vector2 PhysicsModule::gravity() const { return mWorld->gravity(); }
void PhysicsModule::SetGravity(Vector2 gravity) { mWorld->SetGravity(gravity); }
int PhysicsModule::bodyCount() const { return mWorld->bodyCount(); }
int PhysicsModule::colliderCount() const { return mWorld->colliderCount(); }
int PhysicsModule::touchingPairCount() const { return mWorld->touchingPairCount(); }

}  // namespace vt
