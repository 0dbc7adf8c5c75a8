// The game's part of the process-wide reset. The engine layer resets its own state (vt::ResetProcessState)
// and knows nothing of the game, so the game adds the reset of its statics as a reset hook: every new
// engine, and the test runner before each test, then puts the game back to a fresh start too.
#pragma once

namespace vantrel {

// Forgets the loaded content (the next LoadGameContent loads it again, into the engine registries the
// reset has emptied), the managers' instance handles, the effects volume, the pinch hint counter and the
// open asset bundles. Each effects pool adds its own hook when it is made.
void ResetGameState();

// Adds ResetGameState to the reset hooks, once however often it is called. LoadGameContent calls it, and so
// does the test runner.
void AddGameResetHook();

}  // namespace vantrel
