// A particle effect: emits particles at a rate and in bursts, moves them under gravity, colours and
// sizes them over their life, and draws them as sprites. Simulated in game time with the game's random
// source, so a seeded run repeats exactly; it runs headless too (only drawing is skipped).
//
// Effects on child objects play, stop and clear with their parent. Stop ends emission and lets the
// particles that exist live out their lives; Clear removes them at once.
#pragma once

#include <vector>

#include "platform/render/gradient.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace vt {

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

class ParticleEffect : public Behaviour<ParticleEffect, Renderer> {
public:
    // Emission.
    bool playOnAwake = true;
    bool loop = true;
    float duration = 1.0f;       // length of one emission cycle, seconds
    float emissionRate = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;

    // Where and how they start: from a disc of the given radius, in a cone around direction.
    float radius = 0.0f;
    float direction = 90.0f;  // degrees, 0 = +x, 90 = up
    float spread = 360.0f;    // width of the cone, degrees
    float startLifetimeMin = 1.0f, startLifetimeMax = 1.0f;
    float startSpeedMin = 1.0f, startSpeedMax = 1.0f;
    float startSizeMin = 0.1f, startSizeMax = 0.1f;  // world units
    Color startColor = Color::white();

    // Over their life.
    Vector2 gravity{0, 0};       // world units / s^2
    float drag = 0.0f;           // fraction of speed lost per second
    float endSizeScale = 1.0f;   // size at the end of life relative to the start
    Gradient colorOverLifetime;  // multiplies the start colour
    bool worldSpace = true;      // false: particles move with the object

    SpritePtr sprite;  // nullptr: the sprite set's "Particle"

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits count particles now, whether playing or not.
    void Emit(int count);

    bool isPlaying() const { return mPlaying; }
    // Playing or with live particles, here or (withChildren) in a child effect.
    bool isAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(mParticles.size()); }
    float time() const { return mTime; }

    void Start() override;
    void Update() override;

    bool Prepare(const RenderView& view, RenderSlot& slot) override;
    void Emit(const RenderView& view, DrawStream& stream) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age;
        float lifetime;
        float size;
    };
    // Calls f for every other effect on this object and below it, inactive ones included.
    template <class F>
    void ForEachChild(F&& f) const;
    void Spawn(Vector2 origin);
    void Simulate(float dt);
    const Sprite* DrawSprite() const;

    std::vector<Particle> mParticles;
    bool mPlaying = false;
    bool mStarted = false;
    bool mFresh = false;
    float mTime = 0;
    float mEmitCarry = 0;
    Vector3 mLastOrigin{};
};

}  // namespace vt
