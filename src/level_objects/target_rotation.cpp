#include "level_objects/target_rotation.h"

#include "platform/game_object.h"
#include "platform/time.h"

namespace vantrel {

void TargetRotation::Update() {
    // Positive turns anticlockwise as the camera sees it.
    transform().Rotate(
        {0, 0, m_RotationSpeed * static_cast<float>(m_RotationDirection) * vt::Time::deltaTime()});
}

}  // namespace vantrel
