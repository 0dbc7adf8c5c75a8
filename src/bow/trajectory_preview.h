// The dotted flight preview: places a fixed pool of dots along the curve an arrow will fly and stops the
// curve at the first solid obstacle that the arrow's body, not just its centre line, would meet. An arrow
// that fans out into several (the split shot) shows one curve for each arrow of the fan.
#pragma once

#include <optional>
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
    // Stretches the level's dot spacing: above 1 the same dots reach further along the flight.
    float m_TimeDiffScale = 1.0f;
    // Off for arrows that fly through walls: their curve runs on past solid objects.
    bool m_StopAtSolids = true;
    // Dots one flight path takes from the pool; each further arrow of a fan takes the next run of as many.
    int m_DotsPerPath = 30;

    template <class F>
    void Fields(F& f) {
        f.Field("_TimeDiff", _TimeDiff);
        f.Field("m_UseLevelManagerTimeDiff", m_UseLevelManagerTimeDiff);
        f.Field("m_TimeDiffScale", m_TimeDiffScale);
        f.Field("m_StopAtSolids", m_StopAtSolids);
        f.Field("m_DotsPerPath", m_DotsPerPath);
    }

    // Binds the dots; takes the dot spacing from the current level when asked to and a level manager exists.
    // Measures how far the arrow's collider reaches to either side of its centre line.
    // levelTimeDiff: the level's step between dots, taken when m_UseLevelManagerTimeDiff is set.
    void Init(const std::vector<vt::Ref<vt::GameObject>>& pointsList,
              std::optional<float> levelTimeDiff = {});
    // Redraws the preview for a launch with this velocity from the arrow's current position.
    void SetParabola(vt::Vector3 velocity);

    int VisibleDotCount() const;

private:
    static bool BlockedBetween(vt::Vector2 from, vt::Vector2 dir, float distance, const std::string& ownName);
    bool BodyBlockedBetween(vt::Vector2 from, vt::Vector2 dir, float distance,
                            const std::string& ownName) const;
    // Places the run of dots [first, first + count) along the flight from `origin` with velocity `v`.
    void DrawPath(vt::Vector3 origin, vt::Vector3 v, size_t first, size_t count);

    std::vector<vt::Ref<vt::GameObject>> mPointsList;
    // Launch points of the fan's further arrows (their local x axis is their direction), from the arrow's
    // own split-shot settings.
    std::vector<vt::Ref<vt::GameObject>> mFanDirections;
    float mHalfWidth = 0.0f;  // the arrow's collider on either side of its centre line, skin included
    float _ParabolaTime = 0.0f;
    vt::Vector3 mInitailPos;
};

}  // namespace vantrel
