/*
 * Forwards the static 2D queries and settings to the physics world that World2D::Current()
 * returns. The world is looked up afresh on each call and no state is kept here. Without a world a
 * query gives its empty result: a false hit, an empty vector, nullptr or a count of 0. The vector
 * and caller-buffer variants share one World2D call and differ only in which destination they
 * pass.
 */
#include "platform/physics/physics2d.h"

#include <box2d/box2d.h>

#include "platform/game_object.h"
#include "platform/physics/internal/world2d.h"

namespace vt {
using detail::World2D;

Transform* Collision2D::transform() const { return gameObject ? &gameObject->transform() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

float Physics2D::polygonSkin() { return b2_polygonRadius; }

Vector2 Physics2D::gravity() {
    World2D* w = World2D::Current(false);
    // Without a world this reports the default, and SetGravity drops its value, so gravity set too
    // early is not remembered.
    return w ? w->gravity() : Vector2{0.0f, -9.81f};
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (World2D* w = World2D::Current()) w->SetGravity(gravity);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                const RaycastOptions& options) {
    World2D* w = World2D::Current();
    return w ? w->Raycast(origin, direction, distance, options) : RaycastHit2D{};
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, const RaycastOptions& options) {
    // The direction is not normalised: (1,1) to (4,5) casts along (3,4) for a distance of 5.
    return Raycast(start, end - start, (end - start).Magnitude(), options);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                const RaycastOptions& options) {
    std::vector<RaycastHit2D> hits;
    // The empty span means there is no fixed buffer; hits go to the vector instead.
    if (World2D* w = World2D::Current()) w->RaycastInto(origin, direction, distance, {}, options, &hits);
    return hits;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, float distance,
                               std::span<RaycastHit2D> results, const RaycastOptions& options) {
    World2D* w = World2D::Current();
    return w ? w->RaycastInto(origin, direction, distance, results, options, nullptr) : 0;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, const RaycastOptions& options) {
    Collider2D* c = nullptr;
    // c serves as a buffer of one, and stays nullptr when nothing is written to it.
    if (World2D* w = World2D::Current())
        w->OverlapPointInto(point, std::span<Collider2D*>(&c, 1), options, nullptr);
    return c;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, const RaycastOptions& options) {
    std::vector<Collider2D*> out;
    if (World2D* w = World2D::Current()) w->OverlapPointInto(point, {}, options, &out);
    return out;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results,
                                    const RaycastOptions& options) {
    World2D* w = World2D::Current();
    return w ? w->OverlapPointInto(point, results, options, nullptr) : 0;
}

void Physics2D::SyncTransforms() {
    if (World2D* w = World2D::Current()) {
        w->SyncTransforms();
        // Collider changes still pending are applied after the move, so the next query sees both.
        w->Flush();
    }
}

}  // namespace vt
