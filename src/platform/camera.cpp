/*
 * Keeps the screen's size and DPI scale, picks the main camera and converts points between screen,
 * viewport and world. Screen conversions go through the viewport, where 0..1 spans the visible
 * area, and viewHalfHeight and aspect give that area's size in world units. The constructors and
 * the destructor keep a static list of cameras, which main() searches before it resorts to walking
 * the scene.
 */
#include "platform/camera.h"

#include <algorithm>
#include <vector>

#include "platform/game_object.h"
#include "platform/internal/reset_parts.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace vt {
namespace {
constexpr int kStartWidth = 1280, kStartHeight = 720;
int gWidth = kStartWidth;
int gHeight = kStartHeight;
float gDpi = 1.0f;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
float Screen::dpiScale() { return gDpi; }
void Screen::SetSize(int width, int height) {
    // Sizes stay at least 1 because aspect() and ScreenToWorldPoint divide by them.
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
}
void Screen::SetDpiScale(float scale) { gDpi = scale > 0.0f ? scale : 1.0f; }

void detail::ResetScreen() {
    gWidth = kStartWidth;
    gHeight = kStartHeight;
    gDpi = 1.0f;
}

namespace {
// Depth-first over active objects without building a list: main() runs several times a frame.
void FindCameras(const GameObject& o, Camera*& tagged, Camera*& first) {
    // A tagged camera ends the whole walk; an inactive object is skipped together with its
    // children.
    if (tagged || !o.activeInHierarchy()) return;
    for (const auto& c : o.components()) {
        auto* cam = dynamic_cast<Camera*>(c.get());
        if (!cam || !cam->enabled()) continue;
        if (o.tag == "MainCamera") {
            tagged = cam;
            return;
        }
        // Only a fallback: the walk goes on, as a tagged camera may still follow.
        if (!first) first = cam;
    }
    for (const auto& child : o.children()) FindCameras(*child, tagged, first);
}
}  // namespace

namespace {
std::vector<Camera*>& AllCameras() {
    // Created on first use, so it exists before any camera is listed, even one built during static
    // initialisation.
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() { AllCameras().push_back(this); }
Camera::Camera(const Camera& other)
    : Behaviour<Camera>(other),
      orthographicSize(other.orthographicSize),
      fitAspect(other.fitAspect),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      backgroundColor(other.backgroundColor) {
    AllCameras().push_back(this);
}
Camera::~Camera() {
    std::vector<Camera*>& all = AllCameras();
    // Erasing end() is undefined, so each constructor, the copy constructor included, must have
    // listed this camera.
    all.erase(std::find(all.begin(), all.end(), this));
}

Camera* Camera::main() {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    // Usually one camera can answer: then it is the answer, tagged or not. With several, the first
    // tagged one in the scene's order wins, which takes the walk.
    Camera* only = nullptr;
    int candidates = 0;
    for (Camera* cam : AllCameras()) {
        const GameObject* o = cam->gameObject();
        if (!o || o->scene() != scene || !o->activeInHierarchy() || !cam->enabled()) continue;
        only = cam;
        // Two are enough to know that the scene's order must decide; this list is in order of
        // construction.
        if (++candidates > 1) break;
    }
    if (candidates <= 1) return only;
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (const auto& root : scene->roots()) FindCameras(*root, tagged, first);
    return tagged ? tagged : first;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}
float Camera::viewHalfHeight() const {
    const float a = aspect();
    // The half-height grows until the width equals the one at fitAspect. With size 5, fitAspect
    // 1.6 and a 720 x 1280 screen, a is 0.5625 and the result 14.22, so the half-width is again 8.
    return fitAspect > 0.0f && a < fitAspect ? orthographicSize * fitAspect / a : orthographicSize;
}
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector3 Camera::forward() const { return transform().forward(); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float halfH = viewHalfHeight();
    float halfW = halfH * aspect();
    // Maps 0..1 to -1..1 around the centre: x = 0.75 lands half of halfW to the right. z stays a
    // distance along the camera's forward axis.
    Vector3 local{(v.x * 2.0f - 1.0f) * halfW, (v.y * 2.0f - 1.0f) * halfH, v.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    // The inverse rotation brings the point back into the camera's own axes, undoing
    // ViewportToWorldPoint.
    Vector3 local = transform().rotation().Inverse() * (w - transform().position());
    float halfH = viewHalfHeight();
    float halfW = halfH * aspect();
    return {local.x / (2.0f * halfW) + 0.5f, local.y / (2.0f * halfH) + 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(
        {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector3 v = WorldToViewportPoint(w);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    // The ray starts on the near plane, and its direction is the same for each screen point
    // because the projection is orthographic.
    Vector3 origin = ScreenToWorldPoint({s.x, s.y, nearClipPlane});
    return {origin, forward().Normalized()};
}

Rect Camera::WorldBounds() const {
    float halfH = viewHalfHeight();
    float halfW = halfH * aspect();
    Vector3 c = transform().position();
    return {c.x - halfW, c.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

}  // namespace vt
