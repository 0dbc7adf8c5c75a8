// The engine's own component types and assets, made known to content files by name.
#pragma once

namespace vt {

// Registers SpriteRenderer, LineRenderer, BackgroundRenderer, ParticleEffect, Animator, Rigidbody2D, the
// 2D colliders, BoxCollider and AudioSource with their settings, and the sprite and material resolvers
// (a material is named after the sprite whose texture it shows). Safe to call more than once.
void RegisterEngineComponents();

}  // namespace vt
