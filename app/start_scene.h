// The start scene: the policy gate over the menu backdrop, and the loading spinner shown while the
// gameplay scene is built.
#pragma once

namespace vt {
class Scene;
}

namespace vantrel {

inline constexpr const char* kStartScene = "Start";

void BuildStart(vt::Scene& scene);

}  // namespace vantrel
