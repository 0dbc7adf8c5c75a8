// A 2D collider with the outline given as points in the object's local space (shifted by the offset).
//
// A convex outline of up to 8 points is one shape; any other simple outline (concave, or with more
// points) is cut into triangles. Fewer than 3 points, or an outline with no area, gives no shape.
#pragma once

#include "platform/physics/collider2d.h"

namespace vt {

class PolygonCollider2D : public Behaviour<PolygonCollider2D, Collider2D> {
public:
    const std::vector<Vector2>& points() const { return mPoints; }
    void SetPoints(std::vector<Vector2> points);

    void AppendPieces(const detail::Affine2& toFrame, std::vector<detail::ShapePiece>& out) const override;

private:
    std::vector<Vector2> mPoints;
};

}  // namespace vt
