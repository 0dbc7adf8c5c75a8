// A circular 2D collider; the radius scales with the larger of the object's x and y world scale.
#pragma once

#include "platform/physics/collider2d.h"

namespace vt {

class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
public:
    float radius() const { return mRadius; }
    void SetRadius(float radius);

    void AppendPieces(const detail::Affine2& toFrame, std::vector<detail::ShapePiece>& out) const override;

private:
    float mRadius = 0.5f;
};

}  // namespace vt
