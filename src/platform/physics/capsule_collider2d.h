// A 2D capsule collider: a rectangle of the given size with fully rounded ends along its direction.
#pragma once

#include "platform/physics/collider2d.h"

namespace vt {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Behaviour<CapsuleCollider2D, Collider2D> {
public:
    Vector2 size() const { return mSize; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return mDirection; }
    void SetDirection(CapsuleDirection2D direction);

    void AppendPieces(const detail::Affine2& toFrame, std::vector<detail::ShapePiece>& out) const override;

private:
    Vector2 mSize{0.5f, 1.0f};
    CapsuleDirection2D mDirection = CapsuleDirection2D::Vertical;
};

}  // namespace vt
