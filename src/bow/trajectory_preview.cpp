#include "bow/trajectory_preview.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bow/arrow.h"
#include "bow/multiple_arrow.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace vantrel {

namespace {
// How far a collider reaches across its object's local x axis (the way an arrow flies), in world units.
float HalfWidthAcross(const vt::Collider2D& collider) {
    const vt::Vector3 scale = collider.transform().lossyScale();
    const float offset = std::fabs(collider.offset().y * scale.y);
    if (const auto* box = dynamic_cast<const vt::BoxCollider2D*>(&collider))
        return offset + box->size().y * std::fabs(scale.y) * 0.5f + vt::Physics2D::polygonSkin();
    if (const auto* circle = dynamic_cast<const vt::CircleCollider2D*>(&collider))
        return offset + circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return 0.0f;
}
}  // namespace

void ParabolaTest::Init(const std::vector<vt::Ref<vt::GameObject>>& pointsList,
                        std::optional<float> levelTimeDiff) {
    mPointsList = pointsList;
    const Arrow* arrow = GetComponent<Arrow>();
    const vt::Collider2D* body =
        arrow && arrow->m_Collider ? arrow->m_Collider.get() : GetComponent<vt::Collider2D>();
    mHalfWidth = body ? HalfWidthAcross(*body) : 0.0f;
    const MultipleArrow* fan = GetComponent<MultipleArrow>();
    mFanDirections = fan ? fan->m_ArrowDirections : std::vector<vt::Ref<vt::GameObject>>{};
    if (m_UseLevelManagerTimeDiff && levelTimeDiff) _TimeDiff = *levelTimeDiff * m_TimeDiffScale;
}

bool ParabolaTest::BlockedBetween(vt::Vector2 from, vt::Vector2 dir, float distance,
                                  const std::string& ownName) {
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

bool ParabolaTest::BodyBlockedBetween(vt::Vector2 from, vt::Vector2 dir, float distance,
                                      const std::string& ownName) const {
    // The arrow is as wide as its collider: a ray along each of its sides as well as its middle.
    const vt::Vector2 side = vt::Vector2{-dir.y, dir.x} * mHalfWidth;
    return BlockedBetween(from, dir, distance, ownName) ||
           BlockedBetween(from + side, dir, distance, ownName) ||
           BlockedBetween(from - side, dir, distance, ownName);
}

void ParabolaTest::SetParabola(vt::Vector3 v) {
    for (const auto& dot : mPointsList)
        if (dot) dot->SetActive(false);
    const size_t perPath = static_cast<size_t>(std::max(m_DotsPerPath, 0));
    DrawPath(transform().position(), v, 0, perPath);
    // Each further arrow of a fan leaves from its own launch point along its own axis, as fast as the first.
    const float speed = v.Magnitude();
    size_t first = perPath;
    for (const auto& dir : mFanDirections) {
        if (!dir) continue;
        const vt::Transform& t = dir->transform();
        DrawPath(t.position(), t.right() * speed, first, perPath);
        first += perPath;
    }
}

void ParabolaTest::DrawPath(vt::Vector3 origin, vt::Vector3 v, size_t first, size_t count) {
    _ParabolaTime = 0.0f;
    mInitailPos = origin;
    const float g = vt::Physics2D::gravity().y;
    // The physics moves a body in fixed steps, its speed first (v += g h) and then its place (x += v h), so
    // after time t it has fallen g (t^2 + h t) / 2 rather than the g t^2 / 2 of the exact parabola: the
    // dots follow the path the arrow really flies.
    const float h = vt::Time::fixedDeltaTime();
    const std::string& ownName = gameObject()->name;
    bool hasPrevious = false;
    vt::Vector2 previous;
    const size_t end = std::min(mPointsList.size(), first + count);
    for (size_t i = first; i < end; ++i) {
        const float t = _ParabolaTime;
        const vt::Vector2 at{mInitailPos.x + v.x * t, mInitailPos.y + v.y * t + (t + h) * (t * (g * 0.5f))};
        if (hasPrevious) {
            vt::Vector2 delta = at - previous;
            float distance = delta.Magnitude();
            vt::Vector2 dir = distance <= 1e-5f ? vt::Vector2{} : delta / distance;
            if (m_StopAtSolids && BodyBlockedBetween(previous, dir, distance, ownName)) return;
        }
        if (vt::GameObject* dot = mPointsList[i].get()) {
            dot->SetActive(true);
            dot->transform().SetPosition({at.x, at.y, mInitailPos.z});
        }
        previous = at;
        hasPrevious = true;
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
