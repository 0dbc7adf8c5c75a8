/*
 * Keeps a list of live particles that Update ages, moves and adds to, and that Prepare and Emit
 * turn into bounds and quads. Each update first simulates the existing particles, and then, only
 * while playing, fires the bursts whose time has passed and emits at the steady rate. Positions
 * are stored in world space or relative to the object, according to worldSpace, and the object's
 * position is added to relative ones only for bounds and drawing.
 */
#include "platform/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/render/sprites.h"
#include "platform/time.h"

namespace vt {

template <class F>
void ParticleEffect::ForEachChild(F&& f) const {
    if (!gameObject()) return;
    gameObject()->ForEachInChildren<ParticleEffect>(true, [&](ParticleEffect* e) {
        if (e != this) f(e);
    });
}

void ParticleEffect::Play(bool withChildren) {
    // Calling Play on an effect that is already playing leaves its clock and emission carry alone;
    // after a Stop it begins a new cycle and keeps the surviving particles.
    if (!mPlaying) {
        // Room for as many particles as can live at once, so a playing effect does not grow its list.
        float peak =
            std::ceil(std::max(0.0f, emissionRate) * std::max(startLifetimeMin, startLifetimeMax)) + 1.0f;
        for (const ParticleBurst& b : bursts) peak += static_cast<float>(std::max(0, b.count));
        const float most = static_cast<float>(std::max(0, maxParticles));
        // A rate of 10 with a lifetime of 1 and one burst of 10 reserves 11 + 10 = 21, limited by
        // maxParticles.
        mParticles.reserve(static_cast<size_t>(peak < most ? peak : most));
        mPlaying = true;
        mFresh = true;
        mTime = 0;
        mEmitCarry = 0;
    }
    mStarted = true;
    // ForEachChild already reaches the whole subtree, so the children are told not to pass the
    // call on.
    if (withChildren) ForEachChild([](ParticleEffect* e) { e->Play(false); });
}

void ParticleEffect::Stop(bool withChildren) {
    mPlaying = false;
    mStarted = true;
    if (withChildren) ForEachChild([](ParticleEffect* e) { e->Stop(false); });
}

void ParticleEffect::Clear(bool withChildren) {
    // Emission state is untouched, so a playing effect goes on to fill the list again.
    mParticles.clear();
    if (withChildren) ForEachChild([](ParticleEffect* e) { e->Clear(false); });
}

bool ParticleEffect::isAlive(bool withChildren) const {
    if (mPlaying || !mParticles.empty()) return true;
    bool alive = false;
    if (withChildren) ForEachChild([&](const ParticleEffect* e) { alive = alive || e->isAlive(false); });
    return alive;
}

void ParticleEffect::Start() {
    // An explicit Play or Stop before the first frame wins over playOnAwake.
    if (playOnAwake && !mStarted) Play(false);
}

void ParticleEffect::Emit(int count) {
    Vector3 p = transform().position();
    for (int i = 0; i < count; ++i) Spawn(worldSpace ? Vector2{p.x, p.y} : Vector2{});
}

void ParticleEffect::Spawn(Vector2 origin) {
    // At the limit new particles are dropped; living ones are not replaced.
    if (static_cast<int>(mParticles.size()) >= maxParticles) return;
    Particle pt;
    // The angle lies within half the spread on either side: direction 90 with spread 60 gives 60
    // to 120 degrees. The number and order of random draws in this method decide what a seeded run
    // produces, so changing them changes its result.
    float a = (direction + Random::Range(-0.5f, 0.5f) * spread) * Mathf::Deg2Rad;
    Vector2 dir{std::cos(a), std::sin(a)};
    // Area grows with the square of the radius, so the square root spreads particles evenly over
    // the disc instead of crowding them at the centre.
    float r = radius > 0 ? radius * std::sqrt(Random::value()) : 0.0f;
    float ra = Random::Range(0.0f, 2.0f * Mathf::PI);
    pt.position = origin + Vector2{std::cos(ra) * r, std::sin(ra) * r};
    pt.velocity = dir * Random::Range(startSpeedMin, startSpeedMax);
    // Drawing divides age by lifetime, so lifetime must stay above zero.
    pt.lifetime = std::max(1e-3f, Random::Range(startLifetimeMin, startLifetimeMax));
    pt.size = Random::Range(startSizeMin, startSizeMax);
    pt.age = 0;
    mParticles.push_back(pt);
}

void ParticleEffect::Simulate(float dt) {
    // A drag of 0.5 over 0.1 s keeps 0.95 of the speed. The clamp stops a large drag or a long
    // frame from reversing the motion.
    const float keep = drag > 0 ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    // Moved in place; once one has died, the living ones after it close the gap.
    const size_t n = mParticles.size();
    size_t w = 0;
    for (size_t i = 0; i < n; ++i) {
        Particle& p = mParticles[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        // If particle 1 of five dies, w stays at 1 while i moves on to 2, so particle 2 is copied
        // into slot 1 and the order is kept.
        if (w != i) mParticles[w] = p;
        ++w;
    }
    if (w != n) mParticles.resize(w);
}

void ParticleEffect::Update() {
    const float dt = Time::deltaTime();
    // Runs before the playing check so that particles live on after Stop, and before spawning so
    // that new particles are not moved until the next update.
    Simulate(dt);
    if (!mPlaying) return;

    Vector3 p3 = transform().position();
    Vector2 origin = worldSpace ? Vector2{p3.x, p3.y} : Vector2{};
    // The first update after Play covers the starting instant too, so bursts at time 0 fire once.
    const float before = mFresh ? -1e-6f : mTime;
    mFresh = false;
    mTime += dt;
    // Bursts whose time was crossed this frame (cycles that wrapped included).
    const float cycle = std::max(duration, 1e-3f);
    for (const ParticleBurst& b : bursts) {
        bool crossed = false;
        if (loop) {
            // The floor counts how often the burst time has been passed. With a cycle of 1 and a
            // burst at 0.25, going from 1.2 to 1.3 takes it from 0 to 1, so the burst fires. A
            // frame that spans several cycles still fires it once.
            float k0 = std::floor((before - b.time) / cycle), k1 = std::floor((mTime - b.time) / cycle);
            crossed = k1 > k0;
        } else {
            crossed = before < b.time && mTime >= b.time;
        }
        if (crossed)
            for (int i = 0; i < b.count; ++i) Spawn(origin);
    }
    float emitting = dt;
    // The last frame of a single cycle emits only for the time left: from 0.95 with dt 0.1 and
    // duration 1, that is 0.05 s.
    if (!loop && mTime > cycle) emitting = std::max(0.0f, cycle - std::max(before, 0.0f));
    // Fractions carry over between frames: a rate of 10 at 0.016 s adds 0.16 a frame, so the first
    // particle comes on the seventh.
    mEmitCarry += emissionRate * emitting;
    while (mEmitCarry >= 1.0f) {
        mEmitCarry -= 1.0f;
        Spawn(origin);
    }
    // Checked after emission, so the final partial frame still produces its bursts and particles.
    if (!loop && mTime >= cycle) mPlaying = false;
}

const Sprite* ParticleEffect::DrawSprite() const {
    if (sprite && sprite->texture) return sprite.get();
    const SpritePtr& fallback = Sprites::Find("Particle");
    // A sprite is returned only if it has a texture, which lets Emit read the texture's size
    // without checking.
    return fallback && fallback->texture ? fallback.get() : nullptr;
}

bool ParticleEffect::Prepare(const RenderView&, RenderSlot& slot) {
    if (mParticles.empty()) return false;
    const Sprite* s = DrawSprite();
    slot.texture = s ? s->texture.get() : nullptr;
    Vector3 p = transform().position();
    slot.depth = p.z;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f, pad = 0;
    for (const Particle& pt : mParticles) {
        minX = std::min(minX, pt.position.x);
        maxX = std::max(maxX, pt.position.x);
        minY = std::min(minY, pt.position.y);
        maxY = std::max(maxY, pt.position.y);
        // A particle may grow or shrink over its life, so the larger of its start and end sizes is
        // used.
        pad = std::max(pad, pt.size * std::max(1.0f, endSizeScale));
    }
    Vector2 offset = worldSpace ? Vector2{} : Vector2{p.x, p.y};
    slot.worldBounds = {minX - pad + offset.x, minY - pad + offset.y, maxX - minX + 2 * pad,
                        maxY - minY + 2 * pad};
    return true;
}

void ParticleEffect::Emit(const RenderView& view, DrawStream& stream) {
    const Sprite* s = DrawSprite();
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (s) {
        const float tw = static_cast<float>(s->texture->width), th = static_cast<float>(s->texture->height);
        // Divides the sprite's region by the texture size to get 0..1 coordinates; with no sprite
        // the full range is kept.
        u0 = s->region.x / tw, v0 = s->region.y / th;
        u1 = (s->region.x + s->region.width) / tw, v1 = (s->region.y + s->region.height) / th;
    }
    Vector3 p3 = transform().position();
    Vector2 offset = worldSpace ? Vector2{} : Vector2{p3.x, p3.y};
    const float ppu = view.pixelsPerUnit();
    stream.Begin(s ? s->texture.get() : nullptr);
    for (const Particle& pt : mParticles) {
        float t = pt.age / pt.lifetime;
        Color c = startColor * colorOverLifetime.Evaluate(t);
        if (c.a <= 0.0f) continue;
        // With endSizeScale 0, a particle halfway through its life is drawn at half its starting
        // size.
        float half = pt.size * Mathf::LerpUnclamped(1.0f, endSizeScale, t) * ppu * 0.5f;
        Vector2 q = view.ToPixels(Vector3(pt.position + offset));
        stream.AddQuad(
            MakeVertex({q.x - half, q.y - half}, c, u0, v0), MakeVertex({q.x + half, q.y - half}, c, u1, v0),
            MakeVertex({q.x + half, q.y + half}, c, u1, v1), MakeVertex({q.x - half, q.y + half}, c, u0, v1));
    }
}

}  // namespace vt
