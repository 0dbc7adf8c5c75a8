// A busy level through the game: 200 targets, 20 arrows in flight and 10 bursts a second, against bare
// Box2D doing the same work (the same bodies, the same bursts of the targets the arrows fly through, the
// same turning of each arrow to face its flight, the same frames); the same level with 50 moving blocks
// and targets besides, against bare Box2D moving the same bodies the same way; and how many burst effects
// are spawned once the pool is warm. Times wander with the machine's load: tools/bench-instructions.sh
// gives the same ratios on instruction counts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "alloc_counter.h"
#include "bow/arrow.h"
#include "game_content.h"
#include "level_objects/burst_particles.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/target.h"
#include "level_objects/target_rotation.h"
#include "platform/camera.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "startup.h"

namespace {

constexpr int kTargets = 200;
constexpr int kArrows = 20;
constexpr float kStep = 0.02f;
// The gameplay camera's view (half height 7.5 at 16:9): a burst piece that falls out of it is removed in
// the game, and the bare side stops simulating it likewise.
constexpr float kViewHalfHeight = 7.5f;
constexpr float kViewHalfWidth = kViewHalfHeight * 16.0f / 9.0f;

double gGameMicros = 0;
double gRawMicros = 0;
double gMoversGameMicros = 0;
double gMoversRawMicros = 0;

vt::Vector3 TargetSpot(int i) {
    return {-6.0f + 0.9f * static_cast<float>(i % 20), -4.0f + 0.8f * static_cast<float>(i / 20), 0};
}

// ---- Extra objects: the movers, and whatever else a benchmark adds by template name ----

enum class Motion { None, Path, Spin };

// `count` copies of a content template, each moved as `motion` says. A template the content does not
// have (yet) is skipped, so a list may name objects that are still being made.
struct ExtraGroup {
    const char* templateName;
    int count;
    Motion motion;
};

// The 50 movers: blocks and targets, half of them travelling back and forth, half spinning.
constexpr ExtraGroup kMovers[] = {
    {"Block", 13, Motion::Path},
    {"Target_Blue", 12, Motion::Path},
    {"Block", 12, Motion::Spin},
    {"Target_Blue", 13, Motion::Spin},
};
// Objects that join the busy level once the content has them.
constexpr ExtraGroup kNewcomers[] = {
    {"ArrowDivert_3Way", 5, Motion::None},
    {"Bird", 10, Motion::None},
};

constexpr float kPathLength = 1.5f;  // metres to the right and back
constexpr float kPathSpeed = 1.5f;   // metres per second
constexpr float kSpinSpeed = 90.0f;  // degrees per second

// Extras stand in rows in the sky above the arrows' flight, so they change the work of a frame, not
// what the arrows meet.
vt::Vector3 ExtraSpot(int k) {
    return {-10.0f + 2.2f * static_cast<float>(k % 10), 7.5f + 1.4f * static_cast<float>(k / 10), 0};
}
float SpinOf(int k) { return k % 2 == 0 ? kSpinSpeed : -kSpinSpeed; }

struct Placed {
    vt::GameObject* root;
    Motion motion;
    int slot;
};

struct Pose {
    vt::Vector2 position;
    float angle = 0.0f;  // radians
};
Pose PoseOf(const vt::Transform& t) {
    const vt::Vector3 p = t.position();
    const vt::Vector3 right = t.rotation() * vt::Vector3::right();
    return {{p.x, p.y}, std::atan2(right.y, right.x)};
}
vt::Vector2 Rotated(vt::Vector2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// One extra in bare Box2D: its bodies, each kept at a fixed place relative to the extra's root, which
// moves as the game's mover component moves it.
struct RawExtra {
    struct Part {
        b2Body* body;
        vt::Vector2 offset;  // in the root's frame
        float angle;
    };
    Motion motion = Motion::None;
    vt::Vector2 pathPoints[2];
    int pathTarget = 0;
    float spin = 0.0f;  // radians per second
    Pose at;
    std::vector<Part> parts;
    // Bodies that travel a loop of their own (a bird's flight), as the game's path follower moves them.
    struct Follower {
        b2Body* body;
        std::vector<vt::Vector2> points;
        float speed;
        int target = 0;
    };
    std::vector<Follower> followers;

    void Move(float dt) {
        for (Follower& f : followers) {
            const vt::Vector2 from{f.body->GetPosition().x, f.body->GetPosition().y};
            const vt::Vector2 to = f.points[static_cast<size_t>(f.target)];
            const vt::Vector2 d = to - from;
            const float step = f.speed * dt, length = d.Magnitude();
            const vt::Vector2 next = length <= step ? to : from + d * (step / length);
            f.body->SetTransform(b2Vec2(next.x, next.y), f.body->GetAngle());
            if ((next - to).SqrMagnitude() < 1e-10f)
                f.target = (f.target + 1) % static_cast<int>(f.points.size());
        }
        if (motion == Motion::None) return;
        if (motion == Motion::Path) {
            // As the path follower: towards the current point, then on to the next once there.
            const vt::Vector2 to = pathPoints[pathTarget];
            const vt::Vector2 d = to - at.position;
            const float step = kPathSpeed * dt, length = d.Magnitude();
            at.position = length <= step ? to : at.position + d * (step / length);
            if ((at.position - to).SqrMagnitude() < 1e-10f) pathTarget = 1 - pathTarget;
        } else {
            at.angle += spin * dt;
        }
        for (const Part& p : parts)
            p.body->SetTransform(b2Vec2(at.position.x + Rotated(p.offset, at.angle).x,
                                        at.position.y + Rotated(p.offset, at.angle).y),
                                 at.angle + p.angle);
    }
};

// Builds an extra's bodies in bare Box2D from the game object: one body per Rigidbody2D (of its type,
// out of the simulation where the game's is), one static body per collider without a body, and every
// collider's shape on its body. Besides its mover's motion, a body that follows a path of its own (a bird
// flying its loop) flies the same loop at the same speed.
RawExtra Mirror(b2World& world, vt::GameObject& root, Motion motion, int slot) {
    RawExtra raw;
    raw.motion = motion;
    raw.at = PoseOf(root.transform());
    raw.pathPoints[0] = raw.at.position;
    raw.pathPoints[1] = raw.at.position + vt::Vector2{kPathLength, 0};
    raw.spin = SpinOf(slot) * vt::Mathf::Deg2Rad;
    auto add = [&](b2BodyType type, bool enabled, const vt::Transform& t) {
        const Pose pose = PoseOf(t);
        b2BodyDef def;
        def.type = type;
        def.enabled = enabled;
        def.position.Set(pose.position.x, pose.position.y);
        def.angle = pose.angle;
        b2Body* body = world.CreateBody(&def);
        raw.parts.push_back(
            {body, Rotated(pose.position - raw.at.position, -raw.at.angle), pose.angle - raw.at.angle});
        return body;
    };
    std::vector<std::pair<const vt::Rigidbody2D*, b2Body*>> bodies;
    for (vt::Rigidbody2D* rb : root.GetComponentsInChildren<vt::Rigidbody2D>()) {
        const b2BodyType type = rb->bodyType() == vt::RigidbodyType2D::Dynamic     ? b2_dynamicBody
                                : rb->bodyType() == vt::RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                                   : b2_staticBody;
        b2Body* body = add(type, rb->simulated(), rb->transform());
        bodies.push_back({rb, body});
        // A body that follows a path by itself (only extras standing still have one) flies it here too.
        if (const auto* path = rb->GetComponent<vantrel::ObjectFollowPath>();
            path && motion == Motion::None) {
            RawExtra::Follower f{body, {}, path->m_MoveSpeed};
            for (const auto& point : path->m_PathPoints)
                if (point)
                    f.points.push_back({point->transform().position().x, point->transform().position().y});
            if (!f.points.empty()) raw.followers.push_back(std::move(f));
        }
    }
    std::vector<vt::detail::ShapePiece> pieces;
    for (vt::Collider2D* c : root.GetComponentsInChildren<vt::Collider2D>()) {
        if (!c->isActiveAndEnabled()) continue;
        b2Body* body = nullptr;
        for (const auto& [rb, b] : bodies)
            if (rb == c->attachedRigidbody()) body = b;
        if (!body) body = add(b2_staticBody, true, c->transform());
        // The collider's local space in its body's frame.
        const vt::Matrix4x4& m = c->transform().localToWorldMatrix();
        const float angle = body->GetAngle(), cs = std::cos(angle), sn = std::sin(angle);
        const float dx = m.m[3][0] - body->GetPosition().x, dy = m.m[3][1] - body->GetPosition().y;
        vt::detail::Affine2 toBody;
        toBody.a = cs * m.m[0][0] + sn * m.m[0][1];
        toBody.b = -sn * m.m[0][0] + cs * m.m[0][1];
        toBody.c = cs * m.m[1][0] + sn * m.m[1][1];
        toBody.d = -sn * m.m[1][0] + cs * m.m[1][1];
        toBody.tx = cs * dx + sn * dy;
        toBody.ty = -sn * dx + cs * dy;
        pieces.clear();
        c->AppendPieces(toBody, pieces);
        for (const vt::detail::ShapePiece& piece : pieces) {
            b2FixtureDef fd;
            fd.isSensor = c->isTrigger();
            fd.density = c->density();
            b2CircleShape circle;
            b2PolygonShape polygon;
            if (piece.kind == vt::detail::ShapePiece::Kind::Circle) {
                circle.m_p.Set(piece.center.x, piece.center.y);
                circle.m_radius = piece.radius;
                fd.shape = &circle;
            } else {
                b2Vec2 points[8];
                for (int i = 0; i < piece.count; ++i) points[i].Set(piece.points[i].x, piece.points[i].y);
                polygon.Set(points, piece.count);
                fd.shape = &polygon;
            }
            body->CreateFixture(&fd);
        }
    }
    return raw;
}

// The game's side: real templates from the content, real modules.
struct BusyLevel {
    vt::Engine engine;
    vt::GameObject* targetTemplate = nullptr;
    vt::GameObject* arrowTemplate = nullptr;
    std::vector<vt::Ref<vantrel::Target>> targets;
    std::vector<vt::Ref<vantrel::Arrow>> arrows;
    std::vector<Placed> extras;
    int frame = 0;
    int nextBurst = 0;
    // Heap allocations: in the whole of each frame, and in frames where the benchmark itself spawned,
    // destroyed and burst nothing (the game's own steady cost).
    long long allocations = 0;
    long long quietAllocations = 0;
    long long quietFrames = 0;
    // Of `allocations`, those made inside the benchmark's own calls that spawn and destroy arrows and
    // targets (the copying of templates), not by the frame the game runs.
    long long spawnAllocations = 0;

    BusyLevel() {
        vantrel::AddGameModules(engine, false);
        std::string error;
        if (!vantrel::LoadGameContent(vantrel::ContentDir(), error))
            std::fprintf(stderr, "%s\n", error.c_str());
        // The level is seen through the gameplay camera, as in play: burst pieces leave once out of view.
        vt::GameObject* eye = engine.scene().CreateGameObject("Main Camera");
        eye->tag = "MainCamera";
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<vt::Camera>()->orthographicSize = kViewHalfHeight;
        targetTemplate = vt::TemplateLibrary::Main().Get("Target_Red");
        arrowTemplate = vt::TemplateLibrary::Main().Get("Arrow");
        for (int i = 0; i < kTargets; ++i) SpawnTarget(i);
        for (int i = 0; i < kArrows; ++i) arrows.emplace_back(nullptr);
        engine.Step(kStep);
    }
    // Places the listed extras from the content, each on the next free spot; skips templates the content
    // does not have. Returns how many objects were placed.
    int PlaceExtras(std::span<const ExtraGroup> groups) {
        int placed = 0;
        for (const ExtraGroup& group : groups) {
            vt::GameObject* tpl = vt::TemplateLibrary::Main().Get(group.templateName);
            if (!tpl) continue;
            for (int n = 0; n < group.count; ++n, ++placed) {
                const int slot = static_cast<int>(extras.size());
                const vt::Vector3 at = ExtraSpot(slot);
                vt::GameObject* go = vt::Instantiate(*tpl, at, vt::Quaternion::identity());
                if (group.motion == Motion::Path) {
                    auto* path = go->AddComponent<vantrel::ObjectFollowPath>();
                    for (float dx : {0.0f, kPathLength}) {
                        vt::GameObject* point = engine.scene().CreateGameObject("PathPoint");
                        point->transform().SetPosition({at.x + dx, at.y, 0});
                        path->m_PathPoints.emplace_back(point);
                    }
                    path->m_MoveSpeed = kPathSpeed;
                } else if (group.motion == Motion::Spin) {
                    auto* spin = go->AddComponent<vantrel::TargetRotation>();
                    spin->m_RotationDirection = SpinOf(slot) > 0 ? vantrel::eRotationDirection::AntiClockWise
                                                                 : vantrel::eRotationDirection::ClockWise;
                    spin->m_RotationSpeed = kSpinSpeed;
                }
                extras.push_back({go, group.motion, slot});
            }
        }
        engine.Step(kStep);
        return placed;
    }
    void SpawnTarget(int i) {
        auto* go = vt::Instantiate(*targetTemplate, TargetSpot(i), vt::Quaternion::identity());
        go->GetComponent<vantrel::Target>()->OnTargetDestroy.Add(this, &BusyLevel::CountBurst);
        if (static_cast<int>(targets.size()) <= i)
            targets.emplace_back(go->GetComponent<vantrel::Target>());
        else
            targets[static_cast<size_t>(i)] = go->GetComponent<vantrel::Target>();
    }
    void Launch(int i) {
        auto* go = vt::Instantiate(*arrowTemplate, {-11.0f, -4.0f + 0.4f * static_cast<float>(i), 0},
                                   vt::Quaternion::identity());
        auto* a = go->GetComponent<vantrel::Arrow>();
        a->ShootArrow({0.8f, 0.6f, 0}, 12.0f);
        arrows[static_cast<size_t>(i)] = a;
    }
    void Frame() {
        const long long before = bench::Allocations();
        bool quiet = true;
        for (int i = 0; i < kArrows; ++i) {
            vantrel::Arrow* a = arrows[static_cast<size_t>(i)].get();
            if (!a || !a->isArrowMoving() || a->transform().position().x > 15.0f) {
                const long long spawnBefore = bench::Allocations();
                if (a) vt::Destroy(a->gameObject());
                Launch(i);
                spawnAllocations += bench::Allocations() - spawnBefore;
                quiet = false;
            }
        }
        // Ten bursts a second at 50 frames a second: one every fifth frame; burst targets come back.
        if (++frame % 5 == 0) {
            quiet = false;
            const int i = nextBurst++ % kTargets;
            vantrel::Target* t = targets[static_cast<size_t>(i)].get();
            if (t && !t->IsBursted()) {
                t->BurstTarget();
            } else {
                const long long spawnBefore = bench::Allocations();
                if (t) vt::Destroy(t->gameObject());
                SpawnTarget(i);
                spawnAllocations += bench::Allocations() - spawnBefore;
            }
        }
        const int burstsBefore = mBursts;
        engine.Step(kStep);
        const long long used = bench::Allocations() - before;
        allocations += used;
        // Arrows burst targets too. The frame after a burst or a spawn still carries its consequences
        // (the destruction at the end of the frame, a new object's Start), so it is not quiet either.
        quiet = quiet && mBursts == burstsBefore;
        if (quiet && mLastQuiet) {
            quietAllocations += used;
            ++quietFrames;
        }
        mLastQuiet = quiet;
    }

    int bursts() const { return mBursts; }

private:
    void CountBurst() { ++mBursts; }
    int mBursts = 0;
    bool mLastQuiet = false;
};

// The sizes the bare Box2D side builds its bodies with, read from the game's own templates so that both
// sides hold the same shapes.
struct Shapes {
    float sensorRadius = 0.5f;
    vt::Vector2 pieceOffset[2];                  // each half's body from the target's centre
    vt::Vector2 pieceArtMin[2], pieceArtMax[2];  // each half's art around its body, for leaving the view
    vt::Vector2 arrowHalfSize{0.15f, 0.05f};
    vt::Vector2 arrowCentre{0.33f, 0};
    float destroyTime = 5.0f;  // an arrow's lifetime

    static Shapes FromContent(BusyLevel& level) {
        Shapes s;
        vt::GameObject* target =
            vt::Instantiate(*level.targetTemplate, {0, 0, 0}, vt::Quaternion::identity());
        const vt::Vector3 centre = target->transform().position();
        if (auto* c = target->GetComponent<vt::CircleCollider2D>())
            s.sensorRadius = c->radius() * target->transform().lossyScale().x;
        const auto& pieces = target->GetComponent<vantrel::Target>()->m_RigidBodies;
        for (size_t k = 0; k < 2 && k < pieces.size(); ++k) {
            const vt::Transform& t = pieces[k]->transform();
            s.pieceOffset[k] = {t.position().x - centre.x, t.position().y - centre.y};
            if (const auto* art = pieces[k]->GetComponent<vt::SpriteRenderer>(); art && art->sprite) {
                const vt::Rect r = art->WorldBounds();
                s.pieceArtMin[k] = {r.x - t.position().x, r.y - t.position().y};
                s.pieceArtMax[k] = {r.x + r.width - t.position().x, r.y + r.height - t.position().y};
            }
        }
        vt::Destroy(target);
        vt::GameObject* arrow = vt::Instantiate(*level.arrowTemplate, {0, 0, 0}, vt::Quaternion::identity());
        if (auto* box = arrow->GetComponent<vt::BoxCollider2D>()) {
            const vt::Vector3 scale = arrow->transform().lossyScale();
            s.arrowHalfSize = {box->size().x * scale.x * 0.5f, box->size().y * scale.y * 0.5f};
            s.arrowCentre = {box->offset().x * scale.x, box->offset().y * scale.y};
        }
        s.destroyTime = arrow->GetComponent<vantrel::Arrow>()->m_DestroyTime;
        vt::Destroy(arrow);
        level.engine.Step(kStep);
        return s;
    }
};

// The same level in bare Box2D, doing what the game does frame by frame: each target a static sensor
// circle with two shape-less kinematic halves out of the simulation; each arrow a new fast dynamic box,
// turned to face its flight every frame, gone after its lifetime or once past the right edge; a target an
// arrow enters loses its sensor and bursts; a burst target's halves join the simulation, fly apart and
// fall, and each is removed once its art has left the view; a burst target the turn comes back to is
// replaced by a new one.
struct RawWorld {
    struct Hits : b2ContactListener {
        std::vector<int> targets;  // entered in this step
        void BeginContact(b2Contact* contact) override {
            b2Fixture* a = contact->GetFixtureA();
            b2Fixture* b = contact->GetFixtureB();
            if (b->GetUserData().pointer) std::swap(a, b);
            if (a->GetUserData().pointer && b->GetBody()->IsBullet())
                targets.push_back(static_cast<int>(a->GetUserData().pointer) - 1);
        }
    };
    struct RawTarget {
        b2Body* sensor = nullptr;
        b2Body* pieces[2] = {nullptr, nullptr};
        bool burst = false;
    };
    struct RawArrow {
        b2Body* body = nullptr;
        int age = 0;  // frames since launch
    };
    Shapes shapes;
    b2World world{b2Vec2(0.0f, -9.81f)};
    Hits hits;
    std::vector<RawTarget> targets;
    std::vector<RawArrow> arrows;
    std::vector<RawExtra> extras;
    int frame = 0;
    int nextBurst = 0;
    int bursts = 0;

    explicit RawWorld(const Shapes& s) : shapes(s) {
        world.SetContactListener(&hits);
        targets.resize(kTargets);
        for (int i = 0; i < kTargets; ++i) Spawn(i);
        arrows.resize(kArrows);
        for (int i = 0; i < kArrows; ++i) Launch(i);
        world.Step(kStep, 8, 3);
    }
    void Spawn(int i) {
        RawTarget& t = targets[static_cast<size_t>(i)];
        for (b2Body** b : {&t.sensor, &t.pieces[0], &t.pieces[1]})
            if (*b) world.DestroyBody(std::exchange(*b, nullptr));
        const vt::Vector3 p = TargetSpot(i);
        b2BodyDef def;
        def.position.Set(p.x, p.y);
        t.sensor = world.CreateBody(&def);
        b2CircleShape c;
        c.m_radius = shapes.sensorRadius;
        b2FixtureDef f;
        f.shape = &c;
        f.isSensor = true;
        f.userData.pointer = static_cast<uintptr_t>(i + 1);
        t.sensor->CreateFixture(&f);
        for (int k = 0; k < 2; ++k) {
            b2BodyDef piece;
            piece.type = b2_kinematicBody;
            piece.enabled = false;
            piece.position.Set(p.x + shapes.pieceOffset[k].x, p.y + shapes.pieceOffset[k].y);
            t.pieces[k] = world.CreateBody(&piece);
        }
        t.burst = false;
    }
    // As the game's burst: each half becomes dynamic, joins the simulation and flies away from the centre.
    void Burst(int i) {
        RawTarget& t = targets[static_cast<size_t>(i)];
        for (int k = 0; k < 2; ++k) {
            b2Body* piece = t.pieces[k];
            if (!piece) continue;
            piece->SetType(b2_dynamicBody);
            piece->SetEnabled(true);
            b2MassData md{1.0f, b2Vec2(0, 0), 0.0f};  // a shape-less body weighs 1, as in the game
            piece->SetMassData(&md);
            const vt::Vector2 d = shapes.pieceOffset[k];
            const float length = d.Magnitude();
            const vt::Vector2 v = length <= 1e-5f ? vt::Vector2{} : d / length * 5.0f;
            piece->SetLinearVelocity(b2Vec2(v.x, v.y));
            piece->SetAngularVelocity(15.0f * b2_pi / 180.0f);
        }
        t.burst = true;
        ++bursts;
    }
    void Launch(int i) {
        RawArrow& a = arrows[static_cast<size_t>(i)];
        if (a.body) world.DestroyBody(a.body);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = true;
        def.position.Set(-11.0f, -4.0f + 0.4f * static_cast<float>(i));
        def.linearVelocity.Set(9.6f, 7.2f);
        a.body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(shapes.arrowHalfSize.x, shapes.arrowHalfSize.y,
                     b2Vec2(shapes.arrowCentre.x, shapes.arrowCentre.y), 0);
        a.body->CreateFixture(&box, 1.0f);
        a.age = 0;
    }
    bool OutOfView(const b2Body& piece, int k) const {
        const b2Vec2 p = piece.GetPosition();
        return p.x + shapes.pieceArtMax[k].x < -kViewHalfWidth ||
               p.x + shapes.pieceArtMin[k].x > kViewHalfWidth ||
               p.y + shapes.pieceArtMax[k].y < -kViewHalfHeight ||
               p.y + shapes.pieceArtMin[k].y > kViewHalfHeight;
    }
    void Frame() {
        const int lifetime = static_cast<int>(std::lround(shapes.destroyTime / kStep));
        for (int i = 0; i < kArrows; ++i) {
            RawArrow& a = arrows[static_cast<size_t>(i)];
            if (a.age >= lifetime || a.body->GetPosition().x > 15.0f) Launch(i);
        }
        // The same bursts as the game: one every fifth frame; a burst target the turn comes back to is
        // replaced.
        if (++frame % 5 == 0) {
            const int i = nextBurst++ % kTargets;
            if (targets[static_cast<size_t>(i)].burst)
                Spawn(i);
            else
                Burst(i);
        }
        for (RawExtra& e : extras) e.Move(kStep);
        hits.targets.clear();
        world.Step(kStep, 8, 3);
        for (int i : hits.targets) {
            RawTarget& t = targets[static_cast<size_t>(i)];
            if (t.sensor) world.DestroyBody(std::exchange(t.sensor, nullptr));
            if (!t.burst) Burst(i);
        }
        // Each arrow faces its flight, as the game turns it after every step.
        for (RawArrow& a : arrows) {
            ++a.age;
            const b2Vec2 v = a.body->GetLinearVelocity();
            const float angle = v.LengthSquared() <= 1e-10f ? 0.0f : std::atan2(v.y, v.x);
            a.body->SetTransform(a.body->GetPosition(), angle);
        }
        // A falling half whose art has left the view is removed, as the game removes it.
        for (RawTarget& t : targets)
            for (int k = 0; k < 2; ++k)
                if (b2Body* piece = t.pieces[k];
                    piece && piece->GetType() == b2_dynamicBody && OutOfView(*piece, k))
                    world.DestroyBody(std::exchange(t.pieces[k], nullptr));
    }
};

// Every side runs the same frames: the same warm-up and then exactly kMeasuredFrames, so both see the
// same arrows, hits and bursts. The measured frames run inside RunMeasuredFrames, which
// tools/bench-instructions.sh has callgrind count alone.
constexpr int kWarmFrames = 100;
constexpr int kWarmFramesWithMovers = 1100;  // every target burst once and back
constexpr int kMeasuredFrames = 500;

template <class Side>
[[gnu::noinline]] void RunMeasuredFrames(benchmark::State& state, Side& side) {
    for (auto _ : state) side.Frame();
}

Shapes ShapesFromContent() {
    BusyLevel level;
    return Shapes::FromContent(level);
}

void BM_BusyLevelFrame(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    BusyLevel level;
    for (int i = 0; i < kWarmFrames; ++i) level.Frame();  // warm the pool
    const int burstsBefore = level.bursts();
    RunMeasuredFrames(state, level);
    state.counters["bursts_per_frame"] =
        static_cast<double>(level.bursts() - burstsBefore) / static_cast<double>(state.iterations());
}

void BM_RawBox2DFrame(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    RawWorld raw(ShapesFromContent());
    for (int i = 0; i < kWarmFrames; ++i) raw.Frame();
    const int burstsBefore = raw.bursts;
    RunMeasuredFrames(state, raw);
    state.counters["bursts_per_frame"] =
        static_cast<double>(raw.bursts - burstsBefore) / static_cast<double>(state.iterations());
}

// The busy level with 50 movers (and any newcomers the content has), with its heap allocations per frame
// once warm.
void BM_BusyLevelFrameWithMovers(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    BusyLevel level;
    const int extras = level.PlaceExtras(kMovers) + level.PlaceExtras(kNewcomers);
    for (int i = 0; i < kWarmFramesWithMovers; ++i) level.Frame();
    level.allocations = level.quietAllocations = level.quietFrames = level.spawnAllocations = 0;
    const int burstsBefore = level.bursts();
    RunMeasuredFrames(state, level);
    const double frames = static_cast<double>(state.iterations());
    state.counters["extras"] = extras;
    state.counters["bursts_per_frame"] = static_cast<double>(level.bursts() - burstsBefore) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(level.allocations) / frames;
    state.counters["spawn_allocs_per_frame"] = static_cast<double>(level.spawnAllocations) / frames;
    state.counters["quiet_frames"] = static_cast<double>(level.quietFrames);
    state.counters["allocs_per_quiet_frame"] =
        level.quietFrames
            ? static_cast<double>(level.quietAllocations) / static_cast<double>(level.quietFrames)
            : 0.0;
}

// The same in bare Box2D: the busy level's bodies and the extras' bodies, moved as their movers move them.
void BM_RawBox2DFrameWithMovers(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    std::optional<RawWorld> raw;
    {
        BusyLevel level;  // only to read the bodies and shapes from the content
        raw.emplace(Shapes::FromContent(level));
        level.PlaceExtras(kMovers);
        level.PlaceExtras(kNewcomers);
        for (const Placed& p : level.extras)
            raw->extras.push_back(Mirror(raw->world, *p.root, p.motion, p.slot));
    }
    for (int i = 0; i < kWarmFramesWithMovers; ++i) raw->Frame();
    const int burstsBefore = raw->bursts;
    RunMeasuredFrames(state, *raw);
    state.counters["extras"] = static_cast<double>(raw->extras.size());
    state.counters["bursts_per_frame"] =
        static_cast<double>(raw->bursts - burstsBefore) / static_cast<double>(state.iterations());
}

// Once the pool holds two seconds of bursts, bursting spawns no new effect.
void BM_SteadyBurstSpawns(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    BusyLevel level;
    for (int i = 0; i < 400; ++i) level.Frame();  // more than two seconds of bursts
    const size_t before = vt::FindObjectsOfType<vantrel::BurstParticles>(true).size();
    long long bursts = 0;
    for (auto _ : state) {
        level.Frame();
        if (level.frame % 5 == 0) ++bursts;
    }
    const size_t after = vt::FindObjectsOfType<vantrel::BurstParticles>(true).size();
    state.counters["spawns_per_burst"] =
        bursts ? static_cast<double>(after - before) / static_cast<double>(bursts) : 0.0;
}

}  // namespace

BENCHMARK(BM_BusyLevelFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBox2DFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyLevelFrameWithMovers)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBox2DFrameWithMovers)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyBurstSpawns)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Runs the game frame and the bare Box2D frame back to back and prints their ratio.
    struct Reporter : benchmark::ConsoleReporter {
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const Run& r : runs) {
                const double us = r.GetAdjustedRealTime();
                const std::string& name = r.run_name.function_name;
                if (name == "BM_BusyLevelFrame") gGameMicros = us;
                if (name == "BM_RawBox2DFrame") gRawMicros = us;
                if (name == "BM_BusyLevelFrameWithMovers") gMoversGameMicros = us;
                if (name == "BM_RawBox2DFrameWithMovers") gMoversRawMicros = us;
            }
            ConsoleReporter::ReportRuns(runs);
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (gRawMicros > 0)
        std::printf("Busy level frame through the game / bare Box2D: %.2f x (goal at most 1.3 x)\n",
                    gGameMicros / gRawMicros);
    if (gMoversRawMicros > 0)
        std::printf(
            "Busy level frame with movers through the game / bare Box2D: %.2f x (goal at most 1.5 x)\n",
            gMoversGameMicros / gMoversRawMicros);
    benchmark::Shutdown();
    return 0;
}
