#include "core/level_mirror.h"

#include <set>
#include <string_view>
#include <vector>

#include "bow/arrow.h"
#include "bow/arrow_divert.h"
#include "bow/bow_arrow_controller.h"
#include "level_objects/floater.h"
#include "level_objects/move_animation.h"
#include "level_objects/rotate_ping_pong.h"
#include "level_objects/screen_crossing_targets.h"
#include "level_objects/simple_move.h"
#include "level_objects/target_rotation.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/prefs.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"

namespace vantrel {
namespace {

// Sprites with writing on them (the order numbers of sequence targets): mirrored they would read
// backwards, so they keep their face and only change place.
constexpr std::string_view kReadableSprites[] = {"SequenceBadge"};

// Arrow shapes: they point along their own x axis.
constexpr std::string_view kPointingSprites[] = {"Arrow", "DivertExit"};

bool Readable(const vt::SpriteRenderer& r) {
    if (!r.sprite) return false;
    for (std::string_view prefix : kReadableSprites)
        if (std::string_view(r.sprite->name).substr(0, prefix.size()) == prefix) return true;
    return false;
}

bool PointsAlongX(const vt::SpriteRenderer& r) {
    if (!r.sprite) return false;
    for (std::string_view name : kPointingSprites)
        if (r.sprite->name == name) return true;
    return false;
}

// Turns a sprite's picture over about its object's own axes (a flip mirrors it about its pivot).
void Flip(vt::SpriteRenderer& r, bool x, bool y) {
    if (x) r.flipX = !r.flipX;
    if (y) r.flipY = !r.flipY;
}

vt::Vector3 FlipX(vt::Vector3 v) { return {-v.x, v.y, v.z}; }
vt::Vector2 FlipX(vt::Vector2 v) { return {-v.x, v.y}; }

// The mirror image of a turn: the same turn seen in a mirror standing on the y-z plane.
vt::Quaternion FlipX(vt::Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }

// What one object holds, mirrored within its own (mirrored) frame.
void MirrorComponents(vt::GameObject& o) {
    for (vt::Collider2D* c : o.GetComponents<vt::Collider2D>()) {
        c->SetOffset(FlipX(c->offset()));
        if (auto* polygon = dynamic_cast<vt::PolygonCollider2D*>(c)) {
            std::vector<vt::Vector2> points = polygon->points();
            for (vt::Vector2& p : points) p = FlipX(p);
            polygon->SetPoints(std::move(points));  // the physics puts the winding right again
        }
    }
    for (vt::BoxCollider* box : o.GetComponents<vt::BoxCollider>()) box->center = FlipX(box->center);
    for (vt::SpriteRenderer* r : o.GetComponents<vt::SpriteRenderer>())
        if (!Readable(*r)) Flip(*r, true, false);
    for (vt::LineRenderer* line : o.GetComponents<vt::LineRenderer>())
        for (int i = 0; i < line->positionCount(); ++i) line->SetPosition(i, FlipX(line->GetPosition(i)));
    for (vt::ParticleEffect* fx : o.GetComponents<vt::ParticleEffect>())
        fx->direction = 180.0f - fx->direction;

    for (MoveAnimation* swing : o.GetComponents<MoveAnimation>()) {
        swing->m_LocalStartPosition = FlipX(swing->m_LocalStartPosition);
        swing->m_LocalEndPosition = FlipX(swing->m_LocalEndPosition);
    }
    for (SimpleMove* drift : o.GetComponents<SimpleMove>())
        drift->m_MoveDirection = FlipX(drift->m_MoveDirection);
    for (TargetRotation* spin : o.GetComponents<TargetRotation>())
        spin->m_RotationDirection =
            static_cast<eRotationDirection>(-static_cast<int>(spin->m_RotationDirection));
    for (RotatePingPong* rock : o.GetComponents<RotatePingPong>()) rock->m_Angle = -rock->m_Angle;
    for (Floater* floater : o.GetComponents<Floater>())
        floater->degreesPerSecond = -floater->degreesPerSecond;
    for (ScreenCrossingTargets* group : o.GetComponents<ScreenCrossingTargets>()) {
        if (group->m_MoveDirection == MoveDirection::Left)
            group->m_MoveDirection = MoveDirection::Right;
        else if (group->m_MoveDirection == MoveDirection::Right)
            group->m_MoveDirection = MoveDirection::Left;
    }
}

void MirrorTree(vt::GameObject& o) {
    vt::Transform& t = o.transform();
    t.SetLocalPosition(FlipX(t.localPosition()));
    t.SetLocalRotation(FlipX(t.localRotation()));
    MirrorComponents(o);
    for (int i = 0; i < t.childCount(); ++i) MirrorTree(*t.GetChild(i)->gameObject());
}

}  // namespace

bool LeftHanded::IsOn() { return vt::Prefs::GetInt(kKey, 0) == 1; }
void LeftHanded::Set(bool on) { vt::Prefs::SetInt(kKey, on ? 1 : 0); }

void MirrorLevel(vt::GameObject& level) {
    MirrorTree(level);
    // Things that point along their own x axis (a divert's exits, which send arrows that way; arrow
    // shapes, which fly or point where they face) would point the old way after the plain mirror: they
    // turn half round instead, and flip over so that their art is still the mirror image.
    std::set<vt::GameObject*> pointing;
    for (ArrowDivert* divert : level.GetComponentsInChildren<ArrowDivert>(true))
        for (const vt::Ref<Arrow>& exit : divert->m_Arrows)
            if (exit) pointing.insert(exit->gameObject());
    for (vt::SpriteRenderer* r : level.GetComponentsInChildren<vt::SpriteRenderer>(true))
        if (PointsAlongX(*r)) pointing.insert(r->gameObject());
    for (vt::GameObject* o : pointing) {
        vt::Transform& t = o->transform();
        t.SetLocalRotation(t.localRotation() * vt::Quaternion::Euler(0, 0, 180));
        for (vt::SpriteRenderer* r : o->GetComponents<vt::SpriteRenderer>())
            Flip(*r, true, true);  // the plain mirror's flip undone, the flip over its own x axis done
    }
}

void MirrorBow(BowArrowController& bow) {
    // Half a turn points it left; flipped over about its own x axis, its art is the mirror image of the
    // bow facing right (the same holds for every angle the player aims it at).
    bow.transform().SetRotation(vt::Quaternion::Euler(0, 0, 180));
    for (vt::SpriteRenderer* r : bow.gameObject()->GetComponents<vt::SpriteRenderer>())
        if (!r->flipY) Flip(*r, false, true);
}

}  // namespace vantrel
