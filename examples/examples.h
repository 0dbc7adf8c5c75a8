// The engine's example scenes, built with VANTREL_BUILD_EXAMPLES: each shows what the engine draws and
// how its controls behave, apart from the game. Each example file registers its own scene with one
// ExampleScene object; RegisterExampleScenes hands all of them to the scene manager.
#pragma once

#include "platform/engine.h"

namespace vantrel {

// Declared once at namespace scope in an example's file: `const ExampleScene kSample{"Sample", BuildSample};`
class ExampleScene {
public:
    ExampleScene(const char* name, vt::SceneManager::Assembler assemble);
};

// Registers every example scene with the scene manager (safe to call more than once, and again after the
// scene manager was reset).
void RegisterExampleScenes();

}  // namespace vantrel
