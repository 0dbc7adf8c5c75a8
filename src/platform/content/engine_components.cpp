/*
 * Describes the engine's components to the content system as lists of named settings, and teaches
 * it to turn sprite and material names into assets and back. RegisterEngineComponents installs the
 * two resolvers, then hands the component types to Register, which ties a name to the matching
 * Fields overload. One Fields body serves both directions: a visitor with F::kReading set brings
 * values into the component, another kind takes them out through the getters. Settings are visited
 * in the order written, which matters where one setter overwrites what another has set. The quoted
 * names are what content files use, so renaming one breaks existing content.
 */
#include "platform/content/engine_components.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/content/content.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/render/background_renderer.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"

namespace vt {
namespace {
// The field lists of the engine's components. The classes live in the engine's subsystems, which know
// nothing of content, so their lists are kept here, one function a type.

// Collider shapes go to the physics engine, which asserts on degenerate or astronomical shapes: sizes and
// radii are positive and, like offsets and points, within kMaxExtent of the object's origin.
constexpr float kMaxExtent = 1000.0f;

// Checks one number of a collider shape. With positive set, 0 is refused and 1000 accepted;
// without it, -1000 to 1000 inclusive is accepted. NaN is refused either way, because its
// comparisons are all false.
template <class F>
void RequireExtent(F& f, std::string_view name, float v, bool positive) {
    // Setters are compiled for every visitor, so this test also keeps a visitor that doesn't read
    // from needing jsonPath or Fail.
    if constexpr (F::kReading) {
        if ((positive ? v > 0.0f : v >= -kMaxExtent) && v <= kMaxExtent) return;
        // The reported path names the setting within its component: an outer path of "a.b" and the
        // name "size" give "a.b.size", while an empty outer path gives just "size".
        const std::string path =
            f.jsonPath().empty() ? std::string(name) : f.jsonPath() + "." + std::string(name);
        // The limits are spelled out in this text, so a change to kMaxExtent has to be repeated
        // here.
        f.Fail(path, std::string(positive ? "expected a size above 0" : "expected a coordinate from -1000") +
                         " and at most 1000, got " + std::to_string(v));
    }
}

// The settings shared by the 2D colliders; their Fields overloads call this first and then add the
// shape itself.
template <class F>
void ColliderFields(F& f, Collider2D& c) {
    f.Property(
        "offset", [&] { return c.offset(); },
        [&](Vector2 v) {
            // Both coordinates are checked ahead of SetOffset, and a failure is reported under
            // "offset" whichever of the two is out of range.
            RequireExtent(f, "offset", v.x, false);
            RequireExtent(f, "offset", v.y, false);
            c.SetOffset(v);
        });
    f.Property("isTrigger", c, &Collider2D::isTrigger, &Collider2D::SetIsTrigger);
    f.Property("density", c, &Collider2D::density, &Collider2D::SetDensity);
    f.Property("friction", c, &Collider2D::friction, &Collider2D::SetFriction);
    f.Property("bounciness", c, &Collider2D::bounciness, &Collider2D::SetBounciness);
}

template <class F>
void Fields(F& f, SpriteRenderer& c) {
    f.Asset("sprite", c.sprite);
    f.Field("color", c.color);
    f.Field("sortingOrder", c.sortingOrder);
    f.Field("flipX", c.flipX);
    f.Field("flipY", c.flipY);
}

template <class F>
void Fields(F& f, LineRenderer& c) {
    f.Property(
        "points", [&] { return c.positions(); },
        [&](const std::vector<Vector3>& points) {
            // An empty list leaves the line's present points alone instead of clearing them.
            if (!points.empty()) c.SetPositions(points);
        });
    f.Field("useWorldSpace", c.useWorldSpace);
    f.Field("loop", c.loop);
    // Visited before startWidth and endWidth so that the single width comes first and the value
    // for either end can still refine it. The color shorthand below stands before startColor and
    // endColor for the same reason.
    f.template Shorthand<float>("width", [&](float width) {
        // A negative width is ignored without an error, and the line keeps the width it had.
        if (width >= 0.0f) c.SetWidth(width);
    });
    f.Field("startWidth", c.startWidth);
    f.Field("endWidth", c.endWidth);
    f.template Shorthand<Color>("color", [&](Color color) { c.SetColor(color); });
    f.Field("startColor", c.startColor);
    f.Field("endColor", c.endColor);
    f.Field("sortingOrder", c.sortingOrder);
}

template <class F>
void Fields(F& f, BackgroundRenderer& c) {
    f.Field("fillView", c.fillView);
    // The rectangle is exposed as two settings, position and size. Each setter writes only its own
    // two members, so a file may give one and leave the other as it was.
    f.Property(
        "worldRectPosition",
        [&] {
            return Vector2{c.worldRect.x, c.worldRect.y};
        },
        [&](Vector2 p) { c.worldRect.x = p.x, c.worldRect.y = p.y; });
    f.Property(
        "worldRectSize",
        [&] {
            return Vector2{c.worldRect.width, c.worldRect.height};
        },
        [&](Vector2 s) { c.worldRect.width = s.x, c.worldRect.height = s.y; });
    // Must stay ahead of "tint": SetMaterial replaces the whole material, and one found by name
    // comes with a white tint. In the opposite order, a red tint from the file would be turned
    // back to white.
    f.template AssetProperty<std::shared_ptr<const Material>>(
        "material",
        [&] {
            // A material is identified by its texture, so one without a texture is given out as a
            // null pointer, meaning no material.
            return c.material().texture ? std::make_shared<const Material>(c.material())
                                        : std::shared_ptr<const Material>();
        },
        [&](const std::shared_ptr<const Material>& m) {
            if (m) c.SetMaterial(*m);
        });
    f.Property(
        "tint", [&] { return c.material().tint; },
        [&](Color tint) {
            // Changes a copy and sets it back, which keeps the texture chosen by "material" above.
            Material m = c.material();
            m.tint = tint;
            c.SetMaterial(m);
        });
    f.Field("sortingOrder", c.sortingOrder);
}

template <class F>
void Fields(F& f, ParticleEffect& c) {
    f.Field("playOnAwake", c.playOnAwake);
    f.Field("loop", c.loop);
    f.Field("duration", c.duration);
    f.Field("emissionRate", c.emissionRate);
    // Each burst is a small record with its own fields, visited by this nested function in the
    // same two directions as the component.
    f.template Records<ParticleBurst>("bursts", c.bursts, [](auto& b, ParticleBurst& burst) {
        b.Field("time", burst.time);
        b.Field("count", burst.count);
    });
    f.Field("maxParticles", c.maxParticles);
    f.Field("radius", c.radius);
    f.Field("direction", c.direction);
    f.Field("spread", c.spread);
    f.Field("startLifetimeMin", c.startLifetimeMin);
    f.Field("startLifetimeMax", c.startLifetimeMax);
    f.Field("startSpeedMin", c.startSpeedMin);
    f.Field("startSpeedMax", c.startSpeedMax);
    f.Field("startSizeMin", c.startSizeMin);
    f.Field("startSizeMax", c.startSizeMax);
    f.Field("startColor", c.startColor);
    f.Field("gravity", c.gravity);
    f.Field("drag", c.drag);
    f.Field("endSizeScale", c.endSizeScale);
    f.Field("worldSpace", c.worldSpace);
    f.Asset("sprite", c.sprite);
    f.Field("sortingOrder", c.sortingOrder);
    // Alpha over the particle's life as [time, alpha] pairs, e.g. [[0, 1], [1, 0]].
    f.Property(
        "alphaOverLifetime",
        [&] {
            // Packs each key with time in x and alpha in y, the order the content pairs use.
            std::vector<Vector2> fade;
            for (const GradientAlphaKey& k : c.colorOverLifetime.alphaKeys())
                fade.push_back({k.time, k.alpha});
            return fade;
        },
        [&](const std::vector<Vector2>& fade) {
            // An empty list keeps the current fade.
            if (fade.empty()) return;
            std::vector<GradientAlphaKey> keys;
            // The key takes alpha first, so the pair is swapped: [0.25, 1] arrives as x = 0.25, y
            // = 1 and becomes alpha 1 at time 0.25.
            for (Vector2 k : fade) keys.push_back({k.y, k.x});
            // The gradient is rebuilt from its existing color keys, so setting the fade does not
            // disturb the colors.
            c.colorOverLifetime = Gradient(c.colorOverLifetime.colorKeys(), keys);
        });
}

template <class F>
void Fields(F& f, Animator& c) {
    f.Enum("idleMotion", c.idleMotion,
           {{"None", IdleMotion::None},
            {"Bob", IdleMotion::Bob},
            {"Pulse", IdleMotion::Pulse},
            {"Sway", IdleMotion::Sway}});
    f.Field("amplitude", c.amplitude);
    f.Field("period", c.period);
    f.Field("phase", c.phase);
}

template <class F>
void Fields(F& f, Rigidbody2D& c) {
    // Enum works on a variable, while the body offers only a getter and a setter. The value
    // therefore goes through a local that starts as the current type, so a file without this
    // setting applies the type the body already has.
    RigidbodyType2D type = c.bodyType();
    f.Enum("bodyType", type,
           {{"Dynamic", RigidbodyType2D::Dynamic},
            {"Kinematic", RigidbodyType2D::Kinematic},
            {"Static", RigidbodyType2D::Static}});
    // Written back only when reading, so saving a body never calls its setter.
    if constexpr (F::kReading) c.SetBodyType(type);
    f.Property("simulated", c, &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated);
    f.Property("gravityScale", c, &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale);
    f.Property("drag", c, &Rigidbody2D::drag, &Rigidbody2D::SetDrag);
    f.Property("angularDrag", c, &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag);
    f.Property("useAutoMass", c, &Rigidbody2D::useAutoMass, &Rigidbody2D::SetUseAutoMass);
    f.Property("mass", c, &Rigidbody2D::mass, &Rigidbody2D::SetMass);
    f.Property("freezeRotation", c, &Rigidbody2D::freezeRotation, &Rigidbody2D::SetFreezeRotation);
    RigidbodyInterpolation2D interpolation = c.interpolation();
    f.Enum(
        "interpolation", interpolation,
        {{"None", RigidbodyInterpolation2D::None}, {"Interpolate", RigidbodyInterpolation2D::Interpolate}});
    if constexpr (F::kReading) c.SetInterpolation(interpolation);
    f.Property(
        "continuous", [&] { return c.collisionDetectionMode() == CollisionDetectionMode2D::Continuous; },
        [&](bool continuous) {
            // Only true has an effect: false leaves the detection mode as it was.
            if (continuous) c.SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
        });
}

template <class F>
void Fields(F& f, BoxCollider2D& c) {
    ColliderFields(f, c);
    f.Property(
        "size", [&] { return c.size(); },
        [&](Vector2 v) {
            // Width and height must each be above 0, so a box flattened to a line, such as 2 by 0,
            // is reported.
            RequireExtent(f, "size", v.x, true);
            RequireExtent(f, "size", v.y, true);
            c.SetSize(v);
        });
}

template <class F>
void Fields(F& f, CircleCollider2D& c) {
    ColliderFields(f, c);
    f.Property(
        "radius", [&] { return c.radius(); },
        [&](float r) {
            RequireExtent(f, "radius", r, true);
            c.SetRadius(r);
        });
}

template <class F>
void Fields(F& f, PolygonCollider2D& c) {
    ColliderFields(f, c);
    f.Property(
        "points", [&] { return c.points(); },
        [&](const std::vector<Vector2>& points) {
            // Every point is checked before the outline is handed over. The error names "points"
            // as a whole, not the index of the point.
            for (Vector2 p : points) {
                RequireExtent(f, "points", p.x, false);
                RequireExtent(f, "points", p.y, false);
            }
            c.SetPoints(points);
        });
}

template <class F>
void Fields(F& f, BoxCollider& c) {
    f.Field("center", c.center);
    f.Field("size", c.size);
}

template <class F>
void Fields(F& f, AudioSource& c) {
    f.template AssetProperty<std::shared_ptr<const AudioClip>>(
        "clip", [&] { return c.clip(); },
        [&](const std::shared_ptr<const AudioClip>& clip) { c.SetClip(clip); });
    f.Property("volume", c, &AudioSource::volume, &AudioSource::SetVolume);
    f.Property("loop", c, &AudioSource::loop, &AudioSource::SetLoop);
    f.Property("mute", c, &AudioSource::mute, &AudioSource::SetMute);
    f.Property("playOnAwake", c, &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake);
}

// The generic lambda is instantiated for each visitor type and picks the Fields overload by T.
// Overloads in this unnamed namespace must be declared above this template, or the call will not
// find them.
template <class T>
void Register(const char* name) {
    ComponentRegistry::Register<T>(name, [](auto& f, T& c) { Fields(f, c); });
}
}  // namespace

void RegisterEngineComponents() {
    ContentAssets::SetResolver<SpritePtr>(
        [](const std::string& name) -> std::optional<SpritePtr> {
            const SpritePtr& s = Sprites::Find(name);
            // An unknown name gives nullopt, which tells the caller that the lookup failed, as
            // distinct from a result holding a null sprite.
            if (!s) return std::nullopt;
            return s;
        },
        [](const SpritePtr& s) { return s->name; });
    // A material is named after the sprite whose texture it shows.
    ContentAssets::SetResolver<std::shared_ptr<const Material>>(
        [](const std::string& name) -> std::optional<std::shared_ptr<const Material>> {
            const SpritePtr& s = Sprites::Find(name);
            if (!s) return std::nullopt;
            // Each lookup makes a new material, so two components naming the same sprite share its
            // texture but not the material object.
            return std::make_shared<const Material>(Material{s->texture, Color::white()});
        },
        [](const std::shared_ptr<const Material>& m) {
            // Searches for the first sprite with this texture. If sprites "a" and "b" share one
            // and Names() lists "a" first, a material loaded as "b" is written back as "a"; the
            // texture shown is the same.
            for (const std::string& name : Sprites::Names())
                if (const SpritePtr& s = Sprites::Find(name); s && m->texture && s->texture == m->texture)
                    return name;
            // Reached when the material has no texture or no registered sprite uses it.
            return std::string();
        });

    Register<SpriteRenderer>("SpriteRenderer");
    Register<LineRenderer>("LineRenderer");
    Register<BackgroundRenderer>("BackgroundRenderer");
    Register<ParticleEffect>("ParticleEffect");
    Register<Animator>("Animator");
    Register<Rigidbody2D>("Rigidbody2D");
    Register<BoxCollider2D>("BoxCollider2D");
    Register<CircleCollider2D>("CircleCollider2D");
    Register<PolygonCollider2D>("PolygonCollider2D");
    Register<BoxCollider>("BoxCollider");
    Register<AudioSource>("AudioSource");
}

}  // namespace vt
