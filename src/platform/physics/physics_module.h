// The engine module that runs 2D physics: it owns the world of bodies and colliders and, in every fixed
// step, moves bodies to where their transforms were put, steps the world, writes the bodies' poses back
// to their transforms and then delivers the contacts that began or ended in the step.
//
// Whoever builds an engine that needs physics adds it: engine.AddModule<vt::PhysicsModule>(). Physics
// components on an engine without one log a warning once and do nothing.
#pragma once

#include <memory>

#include "platform/engine.h"
#include "platform/physics/physics2d.h"

namespace vt {

class PhysicsModule : public EngineModule {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsModule();
    ~PhysicsModule() override;
    PhysicsModule(const PhysicsModule&) = delete;
    PhysicsModule& operator=(const PhysicsModule&) = delete;

    // The physics module of the current engine, or nullptr.
    static PhysicsModule* Current();

    void FixedStep(float fixedDelta) override;
    void AfterFixedSteps() override;
    void OnSceneUnloading(Scene& scene) override;

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // Numbers for tests and benchmarks.
    int bodyCount() const;      // Rigidbody2D bodies in the world
    int colliderCount() const;  // colliders in the world
    int touchingPairCount() const;

    detail::World2D& world() { return *mWorld; }

private:
    std::unique_ptr<detail::World2D> mWorld;
};

}  // namespace vt
