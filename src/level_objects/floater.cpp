#include "level_objects/floater.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/time.h"

namespace vantrel {

void Floater::Start() { posOffset = transform().position(); }

void Floater::Update() {
    transform().SetRotation(
        vt::Quaternion::AngleAxis(degreesPerSecond * vt::Time::deltaTime(), vt::Vector3::up()) *
        transform().rotation());
    // The bob follows the game clock, not a sum of frame steps, so it never drifts from its centre.
    tempPos = posOffset;
    tempPos.y = posOffset.y + amplitude * std::sin(vt::Mathf::PI * frequency * vt::Time::time());
    transform().SetPosition(tempPos);
}

}  // namespace vantrel
