// One reset for all process-wide state, so that every engine, and every test, starts from the same state
// whatever ran before it in the same process.
//
//   vt::ResetProcessState();   // Engine::Engine() calls it; so does the test runner before each test
//
// It puts back, as a fresh process has them: the input, the clock and the random source (seeded as at
// start), the preference store (closed: memory only, empty), the screen size, the application state
// (platform, quit and pause, URL opener, pause listeners), the scene assemblers, the content registries
// (component types, asset resolvers, the main template library), the sprite set, the lists of live
// canvases, UI draw layers, renderers and box colliders, the listener volume and the warn-once latches.
//
// The engine layer knows nothing of the game, so the game's statics (its loaded content, manager
// instances, pools, open asset bundles) are reset by hooks the game adds with AddResetHook. The hooks run
// first, in the order they were added, because the game's state may hold engine objects; then the engine
// layer's own state is reset. Hooks are wiring, not state: they stay across resets.
//
// Left running on purpose: counters that hand out ids and handles (object handles, tween serials, texture
// ids, voice ids, draw-layer and listener handles), since an id from before a reset must never match one
// handed out after it; the log's sinks (its echo to stderr and its captures), which the program and the
// tests set up around their runs; the current engine, scene and modules, which their owners set and clear
// for as long as they live; SDL's video and audio start-up, which mirror what SDL itself holds; and caches
// of constant data.
//
// Since a new engine resets the screen and the preferences, open the window and the preference store after
// creating the engine.
#pragma once

namespace vt {

using ResetHook = void (*)();

// Runs the reset hooks, then resets the engine layer's process-wide state (see above).
void ResetProcessState();

// Adds a hook that ResetProcessState runs; adding the same hook again keeps the one.
void AddResetHook(ResetHook hook);

}  // namespace vt
