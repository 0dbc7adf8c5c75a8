/*
 * Draws the flight preview by stepping a pool of dots through time along a parabola under gravity.
 * Init has to supply the dots before SetParabola can place them; SetParabola checks each stretch
 * between neighbouring dots with BlockedBetween and ends the curve at the first blocked one.
 */
#include "bow/parabola_test.h"

#include <array>

#include "core/level_manager.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/scene.h"

namespace vantrel {

void ParabolaTest::Init(const std::vector<vt::Ref<vt::GameObject>>& pointsList) {
    mPointsList = pointsList;
    if (!m_UseLevelManagerTimeDiff) return;
    if (LevelManager* lm = vt::FindObjectOfType<LevelManager>()) _TimeDiff = lm->pLevelData()._ParabolaPointsDeltaTime;
}

bool ParabolaTest::BlockedBetween(vt::Vector2 from, vt::Vector2 dir, float distance, const std::string& ownName) {
    // Every hit along the segment, nearest first: a target (a trigger) in front of a wall must not hide
    // the wall from the preview.
    std::array<vt::RaycastHit2D, 16> hits;
    const int n = vt::Physics2D::RaycastNonAlloc(from, dir, distance, hits);
    for (int i = 0; i < n; ++i) {
        const vt::RaycastHit2D& hit = hits[static_cast<size_t>(i)];
        if (!hit.collider->isTrigger() && hit.collider->gameObject()->name != ownName) return true;
    }
    return false;
}

void ParabolaTest::SetParabola(vt::Vector3 v) {
    for (const auto& dot : mPointsList)
        if (dot) dot->SetActive(false);
    _ParabolaTime = 0.0f;
    mInitailPos = transform().position();
    const float g = vt::Physics2D::gravity().y;
    const std::string& ownName = gameObject()->name;
    bool hasPrevious = false;
    vt::Vector2 previous;
    for (const auto& dot : mPointsList) {
        const float t = _ParabolaTime;
        // With v.y = 10, g = -10 and t = 0.5 the dot sits 5 - 1.25 = 3.75 above the start.
        const vt::Vector2 at{mInitailPos.x + v.x * t, mInitailPos.y + v.y * t + t * (t * (g * 0.5f))};
        if (hasPrevious) {
            vt::Vector2 delta = at - previous;
            float distance = delta.Magnitude();
            // Points that almost coincide get a zero direction, which avoids dividing by a length
            // near zero.
            vt::Vector2 dir = distance <= 1e-5f ? vt::Vector2{} : delta / distance;
            // All dots were switched off above, so returning here leaves this one and the rest
            // hidden.
            if (m_StopAtSolids && BlockedBetween(previous, dir, distance, ownName)) return;
        }
        if (dot) {
            dot->SetActive(true);
            dot->transform().SetPosition({at.x, at.y, mInitailPos.z});
        }
        previous = at;
        hasPrevious = true;
        // Time advances for a missing dot too, which leaves a gap and keeps the later dots in
        // place.
        _ParabolaTime += _TimeDiff;
    }
}

int ParabolaTest::VisibleDotCount() const {
    int n = 0;
    for (const auto& dot : mPointsList)
        if (dot && dot->activeSelf()) ++n;
    return n;
}

}  // namespace vantrel
