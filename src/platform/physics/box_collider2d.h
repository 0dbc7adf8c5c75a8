// A rectangular 2D collider: size in the object's local units, centred on the offset.
#pragma once

#include "platform/physics/collider2d.h"

namespace vt {

class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
public:
    Vector2 size() const { return mSize; }
    void SetSize(Vector2 size);

    void AppendPieces(const detail::Affine2& toFrame, std::vector<detail::ShapePiece>& out) const override;

private:
    Vector2 mSize{1.0f, 1.0f};
};

}  // namespace vt
