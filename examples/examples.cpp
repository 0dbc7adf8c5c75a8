#include "examples.h"

#include "sample_scene.h"

namespace vantrel {

// One line for each example scene.
void RegisterExampleScenes() { RegisterSampleScene(); }

}  // namespace vantrel
