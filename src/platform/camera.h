// The orthographic camera: visible half-height, aspect from the screen, and screen <-> world points.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace vt {

// A ray in world space (3D), as cast from the camera through a screen point.
struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour<Camera> {
public:
    // Half of the visible height in world units.
    float orthographicSize = 5.0f;
    // 0: off. Otherwise, on a screen narrower than this aspect the view grows so that it stays as wide
    // as it would be at this aspect: the scene keeps its width and the extra room goes above and below.
    float fitAspect = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::Hex(0x1e2a3a);

    // Every camera in existence is listed, so main() need not walk the scene to find the usual one.
    Camera();
    Camera(const Camera& other);
    Camera& operator=(const Camera&) = default;
    ~Camera() override;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr if none.
    static Camera* main();

    float aspect() const;  // screen width / height
    // The visible half-height in world units: orthographicSize, grown by fitAspect on narrow screens.
    float viewHalfHeight() const;
    // Pixel coordinates with (0, 0) at the bottom left, as the game's screen points are.
    int pixelWidth() const;
    int pixelHeight() const;

    // z of the screen point is the distance in front of the camera; the result keeps it along forward.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 forward() const;

    // The visible world rectangle at the camera's depth.
    Rect WorldBounds() const;
};

}  // namespace vt
