// Cutting a collider's outline into the convex pieces Box2D can simulate: convex outlines as fans of
// at most 8 points, simple concave ones by clipping ears, and self-crossing ones as their convex hull.
// Outlines are counter-clockwise; only the physics .cpp files include this header.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/physics/collider2d.h"

namespace vt::detail {

inline float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(const std::vector<Vector2>& p);
// Convex (all turns the same way, straight runs allowed) for a counter-clockwise outline.
bool IsConvexCcw(const std::vector<Vector2>& p);
void AddPolygon(const Vector2* pts, int count, std::vector<ShapePiece>& out);
// Cuts a simple counter-clockwise outline into triangles by clipping ears; false if it is not simple.
bool EarClip(std::vector<Vector2> poly, std::vector<ShapePiece>& out);
// The convex hull (counter-clockwise), for outlines that cross themselves.
std::vector<Vector2> Hull(std::vector<Vector2> p);
// A convex counter-clockwise outline as pieces of at most 8 points (a fan around the first point).
void AddConvex(const std::vector<Vector2>& p, std::vector<ShapePiece>& out);

}  // namespace vt::detail
