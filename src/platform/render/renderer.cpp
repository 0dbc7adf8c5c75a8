#include "platform/render/renderer.h"

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/internal/reset_parts.h"

namespace vt {
namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> list;
    return list;
}
uint64_t gNextSequence = 0;
}  // namespace

RenderView::RenderView(const Camera& camera, int pixelWidth, int pixelHeight)
    : mWidth(pixelWidth), mHeight(pixelHeight) {
    const float w = static_cast<float>(pixelWidth), h = static_cast<float>(pixelHeight);
    // The same fit as the camera's own, at this view's shape (which may differ from the screen's).
    float halfH = camera.orthographicSize;
    if (camera.fitAspect > 0.0f && w / h < camera.fitAspect) halfH *= camera.fitAspect / (w / h);
    const float halfW = halfH * (w / h);
    mScale = h / (2.0f * halfH);
    // The camera's turn about z; a 2D camera has no other.
    Vector3 right = camera.transform().rotation() * Vector3::right();
    float angle = std::atan2(right.y, right.x);
    float c = std::cos(angle), s = std::sin(angle);
    Vector3 p = camera.transform().position();
    // local = R^-1 (world - p); px = (local.x / (2 halfW) + 0.5) w; py = h - (local.y / (2 halfH) + 0.5) h
    const float kx = w / (2.0f * halfW), ky = h / (2.0f * halfH);
    mAx = c * kx;
    mBx = s * kx;
    mCx = -(c * p.x + s * p.y) * kx + 0.5f * w;
    mAy = s * ky;
    mBy = -c * ky;
    mCy = 0.5f * h - ky * (s * p.x - c * p.y);
    // Visible bounds: the turned view rectangle's axis-aligned box.
    float ex = std::fabs(c) * halfW + std::fabs(s) * halfH;
    float ey = std::fabs(s) * halfW + std::fabs(c) * halfH;
    mBounds = {p.x - ex, p.y - ey, 2 * ex, 2 * ey};
}

bool RenderView::Overlaps(const Rect& r) const {
    if (r.width <= 0 || r.height <= 0) return true;
    return r.x < mBounds.x + mBounds.width && r.x + r.width > mBounds.x && r.y < mBounds.y + mBounds.height &&
           r.y + r.height > mBounds.y;
}

void Renderer::OnEnable() {
    auto& list = List();
    mListIndex = static_cast<int>(list.size());
    mSequence = ++gNextSequence;
    list.push_back(this);
}

void Renderer::OnDisable() {
    auto& list = List();
    if (mListIndex < 0 || mListIndex >= static_cast<int>(list.size()) || list[mListIndex] != this) return;
    Renderer* last = list.back();
    list[mListIndex] = last;
    last->mListIndex = mListIndex;
    list.pop_back();
    mListIndex = -1;
}

void detail::ResetRendererList() {
    for (Renderer* r : List()) r->mListIndex = -1;
    List().clear();
}

const std::vector<Renderer*>& Renderer::All() { return List(); }

}  // namespace vt
