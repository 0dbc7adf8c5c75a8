#include "platform/content/engine_components.h"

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
// Reads a setting that the component keeps behind a getter and a setter.
template <class C, class T, class Arg>
void Property(SettingsReader& r, const char* name, C& c, T (C::*get)() const, void (C::*set)(Arg)) {
    if (!r.Has(name)) {
        r.MarkRead(name);
        return;
    }
    std::decay_t<T> value = (c.*get)();
    r.Field(name, value);
    (c.*set)(value);
}

void ReadCollider(Collider2D& c, SettingsReader& r) {
    Property(r, "offset", c, &Collider2D::offset, &Collider2D::SetOffset);
    Property(r, "isTrigger", c, &Collider2D::isTrigger, &Collider2D::SetIsTrigger);
    Property(r, "density", c, &Collider2D::density, &Collider2D::SetDensity);
    Property(r, "friction", c, &Collider2D::friction, &Collider2D::SetFriction);
    Property(r, "bounciness", c, &Collider2D::bounciness, &Collider2D::SetBounciness);
}
}  // namespace

void RegisterEngineComponents() {
    ContentAssets::SetResolver<SpritePtr>([](const std::string& name) -> std::optional<SpritePtr> {
        const SpritePtr& s = Sprites::Find(name);
        if (!s) return std::nullopt;
        return s;
    });
    ContentAssets::SetResolver<std::shared_ptr<const Material>>(
        [](const std::string& name) -> std::optional<std::shared_ptr<const Material>> {
            const SpritePtr& s = Sprites::Find(name);
            if (!s) return std::nullopt;
            return std::make_shared<const Material>(Material{s->texture, Color::white()});
        });

    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& c, SettingsReader& r) {
        r.Asset("sprite", c.sprite);
        r.Field("color", c.color);
        r.Field("sortingOrder", c.sortingOrder);
        r.Field("flipX", c.flipX);
        r.Field("flipY", c.flipY);
    });
    ComponentRegistry::Register<LineRenderer>("LineRenderer", [](LineRenderer& c, SettingsReader& r) {
        std::vector<Vector3> points;
        r.Field("points", points);
        if (!points.empty()) c.SetPositions(points);
        r.Field("useWorldSpace", c.useWorldSpace);
        r.Field("loop", c.loop);
        float width = -1.0f;
        r.Field("width", width);
        if (width >= 0.0f) c.SetWidth(width);
        r.Field("startWidth", c.startWidth);
        r.Field("endWidth", c.endWidth);
        Color color = c.startColor;
        if (r.Has("color")) {
            r.Field("color", color);
            c.SetColor(color);
        } else {
            r.MarkRead("color");
        }
        r.Field("startColor", c.startColor);
        r.Field("endColor", c.endColor);
        r.Field("sortingOrder", c.sortingOrder);
    });
    ComponentRegistry::Register<BackgroundRenderer>("BackgroundRenderer", [](BackgroundRenderer& c, SettingsReader& r) {
        r.Field("fillView", c.fillView);
        Vector2 pos{c.worldRect.x, c.worldRect.y}, size{c.worldRect.width, c.worldRect.height};
        r.Field("worldRectPosition", pos);
        r.Field("worldRectSize", size);
        c.worldRect = {pos.x, pos.y, size.x, size.y};
        std::shared_ptr<const Material> material;
        r.Asset("material", material);
        Material m = c.material();
        if (material) m = *material;
        r.Field("tint", m.tint);
        c.SetMaterial(m);
        r.Field("sortingOrder", c.sortingOrder);
    });
    ComponentRegistry::Register<ParticleEffect>("ParticleEffect", [](ParticleEffect& c, SettingsReader& r) {
        r.Field("playOnAwake", c.playOnAwake);
        r.Field("loop", c.loop);
        r.Field("duration", c.duration);
        r.Field("emissionRate", c.emissionRate);
        r.Records<ParticleBurst>("bursts", c.bursts, [](SettingsReader& b, ParticleBurst& burst) {
            b.Field("time", burst.time);
            b.Field("count", burst.count);
        });
        r.Field("maxParticles", c.maxParticles);
        r.Field("radius", c.radius);
        r.Field("direction", c.direction);
        r.Field("spread", c.spread);
        r.Field("startLifetimeMin", c.startLifetimeMin);
        r.Field("startLifetimeMax", c.startLifetimeMax);
        r.Field("startSpeedMin", c.startSpeedMin);
        r.Field("startSpeedMax", c.startSpeedMax);
        r.Field("startSizeMin", c.startSizeMin);
        r.Field("startSizeMax", c.startSizeMax);
        r.Field("startColor", c.startColor);
        r.Field("gravity", c.gravity);
        r.Field("drag", c.drag);
        r.Field("endSizeScale", c.endSizeScale);
        r.Field("worldSpace", c.worldSpace);
        r.Asset("sprite", c.sprite);
        r.Field("sortingOrder", c.sortingOrder);
        // Alpha over the particle's life as [time, alpha] pairs, e.g. [[0, 1], [1, 0]].
        std::vector<Vector2> fade;
        r.Field("alphaOverLifetime", fade);
        if (!fade.empty()) {
            std::vector<GradientAlphaKey> keys;
            for (Vector2 k : fade) keys.push_back({k.y, k.x});
            c.colorOverLifetime = Gradient({}, keys);
        }
    });
    ComponentRegistry::Register<Animator>("Animator", [](Animator& c, SettingsReader& r) {
        r.Enum("idleMotion", c.idleMotion,
               {{"None", IdleMotion::None}, {"Bob", IdleMotion::Bob}, {"Pulse", IdleMotion::Pulse}, {"Sway", IdleMotion::Sway}});
        r.Field("amplitude", c.amplitude);
        r.Field("period", c.period);
        r.Field("phase", c.phase);
    });
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& c, SettingsReader& r) {
        RigidbodyType2D type = c.bodyType();
        r.Enum("bodyType", type,
               {{"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}});
        c.SetBodyType(type);
        Property(r, "simulated", c, &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated);
        Property(r, "gravityScale", c, &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale);
        Property(r, "drag", c, &Rigidbody2D::drag, &Rigidbody2D::SetDrag);
        Property(r, "angularDrag", c, &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag);
        Property(r, "useAutoMass", c, &Rigidbody2D::useAutoMass, &Rigidbody2D::SetUseAutoMass);
        Property(r, "mass", c, &Rigidbody2D::mass, &Rigidbody2D::SetMass);
        Property(r, "freezeRotation", c, &Rigidbody2D::freezeRotation, &Rigidbody2D::SetFreezeRotation);
        bool continuous = false;
        r.Field("continuous", continuous);
        if (continuous) c.SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    });
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, SettingsReader& r) {
        ReadCollider(c, r);
        Property(r, "size", c, &BoxCollider2D::size, &BoxCollider2D::SetSize);
    });
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, SettingsReader& r) {
        ReadCollider(c, r);
        Property(r, "radius", c, &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
    });
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D", [](PolygonCollider2D& c, SettingsReader& r) {
        ReadCollider(c, r);
        std::vector<Vector2> points = c.points();
        r.Field("points", points);
        c.SetPoints(points);
    });
    ComponentRegistry::Register<BoxCollider>("BoxCollider", [](BoxCollider& c, SettingsReader& r) {
        r.Field("center", c.center);
        r.Field("size", c.size);
    });
    ComponentRegistry::Register<AudioSource>("AudioSource", [](AudioSource& c, SettingsReader& r) {
        std::shared_ptr<const AudioClip> clip = c.clip();
        r.Asset("clip", clip);
        c.SetClip(clip);
        Property(r, "volume", c, &AudioSource::volume, &AudioSource::SetVolume);
        Property(r, "loop", c, &AudioSource::loop, &AudioSource::SetLoop);
        Property(r, "mute", c, &AudioSource::mute, &AudioSource::SetMute);
        Property(r, "playOnAwake", c, &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake);
    });
}

}  // namespace vt
