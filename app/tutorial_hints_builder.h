// Builds the tutorial hints under the game canvas: one hidden screen per lesson (a pointing hand moving
// along the gesture, a dimmed screen with the one control to press left bright, a short line of text),
// which the tutorial steps show and hide by their paths, and the bow-spot lesson's two-stage screen.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

// The root's name under the game canvas: the steps name the hints "GameCanvas/TutorialHints/<hint>".
inline constexpr const char* kTutorialHintsRoot = "TutorialHints";

void BuildTutorialHints(vt::Transform& canvas);

}  // namespace vantrel
