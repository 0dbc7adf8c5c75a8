// The dotted flight preview: places a fixed pool of dots along the curve an arrow will fly and stops the
// curve at the first solid obstacle that the arrow's body, not just its centre line, would meet.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class ParabolaTest : public vt::Behaviour<ParabolaTest> {
public:
    float _TimeDiff = 0.01f;
    bool m_UseLevelManagerTimeDiff = true;
    // Off for arrows that fly through walls: their curve runs on past solid objects.
    bool m_StopAtSolids = true;

    // Binds the dots; takes the dot spacing from the current level when asked to and a level manager exists.
    // Measures how far the arrow's collider reaches to either side of its centre line.
    void Init(const std::vector<vt::Ref<vt::GameObject>>& pointsList);
    // Redraws the preview for a launch with this velocity from the arrow's current position.
    void SetParabola(vt::Vector3 velocity);

    int VisibleDotCount() const;

private:
    static bool BlockedBetween(vt::Vector2 from, vt::Vector2 dir, float distance, const std::string& ownName);
    bool BodyBlockedBetween(vt::Vector2 from, vt::Vector2 dir, float distance, const std::string& ownName) const;

    std::vector<vt::Ref<vt::GameObject>> mPointsList;
    float mHalfWidth = 0.0f;  // the arrow's collider on either side of its centre line, skin included
    float _ParabolaTime = 0.0f;
    vt::Vector3 mInitailPos;
};

}  // namespace vantrel
