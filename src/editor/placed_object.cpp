/*
 * Turns content entries into still, pickable objects in the active scene, and turns such objects
 * back into entries. SpawnPlacedObjects builds the whole batch under one temporary parent,
 * detaches each piece, switches off what could make it act, and attaches a PlacedObject holding
 * the entry and the placement at that moment. EntryOf later compares the object with that record
 * and rewrites only the keys whose values differ. PlacedRootOf climbs from a part to the object
 * that carries the record.
 */
#include "editor/placed_object.h"

#include <cmath>
#include <set>
#include <vector>

#include "platform/content/content.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/scene.h"
#include "platform/transform.h"

namespace vantrel {
using vt::OrderedJson;

namespace {

// What a still object keeps running in the editor: how it looks and what the pointer picks it by.
const std::set<std::string>& StillParts() {
    static const std::set<std::string> parts{"SpriteRenderer",   "LineRenderer",      "BoxCollider2D",
                                             "CircleCollider2D", "PolygonCollider2D", "CapsuleCollider2D",
                                             "Rigidbody2D",      "BoxCollider"};
    return parts;
}

// A number as the editor writes it: to four decimals, in its shortest spelling.
OrderedJson Number(float v) {
    // 1.23456 becomes 1.2346. A tiny negative such as -0.00001 rounds to -0, which compares equal
    // to 0 and is replaced by plain 0.
    const float rounded = std::round(v * 10000.0f) / 10000.0f;
    return vt::content_detail::FloatJson(rounded == 0.0f ? 0.0f : rounded);
}

bool Near(vt::Vector3 a, vt::Vector3 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.z - b.z) <= tolerance;
}

// Angles compared on the circle: 359.9995 and -0.0005 are the same turn.
bool NearAngles(vt::Vector3 a, vt::Vector3 b) {
    auto same = [](float x, float y) {
        // For 359.9996 and 0.0002 the plain difference is 359.9994, but the shorter way round is
        // 0.0006, so they match.
        float d = std::fmod(std::fabs(x - y), 360.0f);
        return std::min(d, 360.0f - d) <= 0.001f;
    };
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, -270 becomes
// 90, and -180 becomes 180.
float Signed(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace

std::vector<vt::GameObject*> SpawnPlacedObjects(const std::vector<OrderedJson>& entries, std::string& error) {
    vt::Scene* scene = vt::Scene::Active();
    if (!scene) {
        error = "no scene to place objects in";
        return {};
    }
    // The entries are built together as a level would build them, since one may refer to another
    // (a mover to the points of its path); then each stands on its own in the scene.
    OrderedJson children = OrderedJson::array();
    for (const OrderedJson& e : entries) children.push_back(e);
    const OrderedJson doc = {{"name", "EditorPiece"}, {"children", std::move(children)}};
    vt::TemplateLibrary library;
    if (!library.LoadText(doc.dump(), "editor", error) || !library.Link(error)) return {};
    const vt::GameObject* piece = library.Get("EditorPiece");
    // The counts must agree because out[i] is paired with entries[i] below.
    if (!piece || piece->transform().childCount() != static_cast<int>(entries.size())) {
        error = "the entries built no objects";
        return {};
    }
    vt::GameObject* group = scene->Instantiate(*piece);
    // The children are listed before any is detached, since detaching takes them from the group
    // and would shift the indices.
    std::vector<vt::GameObject*> out;
    for (int i = 0; i < group->transform().childCount(); ++i)
        out.push_back(group->transform().GetChild(i)->gameObject());
    for (size_t i = 0; i < out.size(); ++i) {
        vt::GameObject* copy = out[i];
        copy->transform().SetParent(nullptr, true);
        bool hasCollider = false;
        copy->ForEachInChildren<vt::Component>(true, [&](vt::Component* c) {
            if (dynamic_cast<vt::Collider2D*>(c)) hasCollider = true;
            const std::string* type = vt::ComponentRegistry::NameOf(*c);
            if (!type || !StillParts().count(*type)) c->SetEnabled(false);
        });
        // Added after the sweep above, so this collider stays enabled. One collider anywhere in
        // the object is enough to skip it.
        if (!hasCollider) {
            auto* pick = copy->AddComponent<vt::BoxCollider2D>();
            pick->SetSize({1, 1});
            pick->SetIsTrigger(true);
        }
        auto* placed = copy->AddComponent<PlacedObject>();
        placed->m_Entry = entries[i];
        // Taken after detaching, in the same terms EntryOf reads later: world position, world
        // angles and local scale.
        placed->m_SpawnPosition = copy->transform().position();
        placed->m_SpawnEuler = copy->transform().eulerAngles();
        placed->m_SpawnScale = copy->transform().localScale();
        placed->m_SpawnName = copy->name;
    }
    // The group goes last, when the pieces no longer hang under it.
    vt::Destroy(group);
    return out;
}

vt::GameObject* SpawnPlacedObject(const OrderedJson& entry, std::string& error) {
    std::vector<vt::GameObject*> spawned = SpawnPlacedObjects({entry}, error);
    return spawned.empty() ? nullptr : spawned[0];
}

OrderedJson EntryOf(const vt::GameObject& object) {
    const PlacedObject* placed = object.GetComponent<PlacedObject>();
    if (!placed) return OrderedJson::object();
    // Starting from the stored entry keeps keys not handled here, such as overrides, as they were.
    OrderedJson entry = placed->m_Entry;
    const vt::Transform& t = object.transform();
    if (object.name != placed->m_SpawnName) entry["name"] = object.name;
    const vt::Vector3 p = t.position();
    // A z of exactly 0 is left out: (1.5, 2, 0) is written as [1.5, 2].
    if (!Near(p, placed->m_SpawnPosition, 1e-4f))
        entry["position"] = p.z == 0.0f ? OrderedJson::array({Number(p.x), Number(p.y)})
                                        : OrderedJson::array({Number(p.x), Number(p.y), Number(p.z)});
    const vt::Vector3 e = t.eulerAngles();
    if (!NearAngles(e, placed->m_SpawnEuler)) {
        // A turn about z alone is written as one number, so 270 degrees is saved as -90; a tilt
        // about x or y needs all three.
        const bool flat = std::fabs(Signed(e.x)) < 0.001f && std::fabs(Signed(e.y)) < 0.001f;
        entry["rotation"] =
            flat ? Number(Signed(e.z))
                 : OrderedJson::array({Number(Signed(e.x)), Number(Signed(e.y)), Number(Signed(e.z))});
    }
    const vt::Vector3 s = t.localScale();
    if (!Near(s, placed->m_SpawnScale, 1e-4f))
        entry["scale"] = s.z == 1.0f ? OrderedJson::array({Number(s.x), Number(s.y)})
                                     : OrderedJson::array({Number(s.x), Number(s.y), Number(s.z)});
    return entry;
}

vt::GameObject* PlacedRootOf(vt::GameObject* part) {
    for (vt::GameObject* o = part; o; o = o->parentObject())
        if (o->GetComponent<PlacedObject>()) return o;
    return nullptr;
}

}  // namespace vantrel
