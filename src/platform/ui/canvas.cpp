/*
 * Keeps the enabled canvases sorted, gives each its own draw layer and fits root canvases to the
 * screen. OnEnable links the canvas to its RectTransform, looks up the raycaster, applies the
 * layout and then registers; OnDisable undoes the link and the registration. The layer's callback
 * leads to Draw, which walks the canvas's tree with a DrawVisitor.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/internal/reset_parts.h"
#include "platform/screen.h"
#include "platform/ui/canvas_raycaster.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/rect_transform.h"

namespace vt {
namespace {
std::vector<Canvas*>& List() {
    static std::vector<Canvas*> list;
    return list;
}
uint64_t gSequence = 0;

// Receives the graphics and clip changes met by WalkCanvas. Rotated items skip the overlap test
// and are left to the clip that was pushed.
struct DrawVisitor {
    UIDrawContext& ctx;
    void OnGraphic(const Graphic& g, const Matrix4x4& m, const Rect& local, const ui_detail::WalkState& s) {
        if (s.alpha <= 0.0f) return;
        UIDrawItem item = ui_detail::Place(m, local);
        // Nothing of it would show inside the clip: not worth a draw call.
        if (s.clipped && item.rotationDegrees == 0.0f && !ui_detail::Overlaps(item.rect, s.clip)) return;
        item.alpha = s.alpha;
        g.Draw(ctx, item);
    }
    bool EnterClip(const ui_detail::WalkState& s) {
        ctx.PushClip(s.clip);
        return true;
    }
    void LeaveClip() { ctx.PopClip(); }
};
}  // namespace

// For a 2560 x 720 screen, a 1280 x 720 reference and a match of 0.5, the logs are 1 and 0, the
// blend is 0.5 and the scale is about 1.41. The lower bounds of 1 keep zero sizes out of the
// division and the logarithm.
float Canvas::scaleFactor() const {
    float w = static_cast<float>(std::max(1, Screen::width()));
    float h = static_cast<float>(std::max(1, Screen::height()));
    float logW = std::log2(w / std::max(1.0f, referenceResolution.x));
    float logH = std::log2(h / std::max(1.0f, referenceResolution.y));
    return std::exp2(logW + (logH - logW) * Mathf::Clamp01(matchWidthOrHeight));
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(std::max(1, Screen::width())) / s,
            static_cast<float>(std::max(1, Screen::height())) / s};
}

// Decided by the parent's RectTransform, not by whether a canvas exists further up.
bool Canvas::isRootCanvas() const {
    return !gameObject() || !RectTransform::Of(gameObject()->parentObject());
}

RectTransform& Canvas::rectTransform() { return *RectTransform::Of(gameObject()); }

CanvasRaycaster* Canvas::raycaster() const { return mRt->raycaster; }

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return List(); }

// Registering again draws a new sequence number, so the canvas also moves above others of equal
// order.
void Canvas::SetSortingOrder(int order) {
    mSortingOrder = order;
    if (mRt->listed) {
        Unregister();
        Register();
    }
}

void Canvas::Awake() { RectTransform::Ensure(*gameObject()); }

void Canvas::OnEnable() {
    RectTransform::Ensure(*gameObject()).mParts->canvas = this;
    auto* r = GetComponent<CanvasRaycaster>();
    // Covers a raycaster enabled before the canvas; CanvasRaycaster::OnEnable covers the opposite
    // order.
    mRt->raycaster = r && r->isActiveAndEnabled() ? r : nullptr;
    mRt->appliedWidth = -1;  // place it over the screen again
    UpdateScreenLayout();
    Register();
}

void Canvas::OnDisable() {
    // Clears the link only if it still points here, so another canvas's link is left alone.
    if (RectTransform* rt = RectTransform::Of(gameObject()); rt && rt->mParts->canvas == this)
        rt->mParts->canvas = nullptr;
    Unregister();
}

Canvas::~Canvas() { Unregister(); }

void Canvas::Register() {
    // Must be set before the insertion below, whose comparison reads it to break ties between
    // equal orders.
    mRt->sequence = ++gSequence;
    auto& list = List();
    auto above = [](const Canvas* a, const Canvas* b) {
        return a->mSortingOrder != b->mSortingOrder ? a->mSortingOrder < b->mSortingOrder
                                                    : a->mRt->sequence < b->mRt->sequence;
    };
    list.insert(std::upper_bound(list.begin(), list.end(), this, above), this);
    // The layer holds a Ref instead of a raw pointer, so its callback draws nothing once the
    // canvas is gone.
    mRt->layer = UIDrawLayers::Add(mSortingOrder, [canvas = Ref<Canvas>(this)](UIDrawContext& ctx) {
        if (Canvas* c = canvas.get()) c->Draw(ctx);
    });
    mRt->listed = true;
}

void Canvas::Unregister() {
    // Makes repeated calls harmless: the destructor calls this again after OnDisable.
    if (!mRt->listed) return;
    std::erase(List(), this);
    UIDrawLayers::Remove(mRt->layer);
    mRt->listed = false;
    mRt->layer = 0;
}

void detail::ResetCanvasList() {
    // Works on a copy because Unregister erases from the list being walked.
    const std::vector<Canvas*> listed = List();
    for (Canvas* c : listed) c->Unregister();
    List().clear();
}

void Canvas::UpdateScreenLayout() {
    if (!gameObject() || !isRootCanvas()) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    int w = Screen::width(), h = Screen::height();
    float s = scaleFactor();
    // Skips the work, including the update of the children, while neither the screen nor the
    // scaling has changed.
    if (w == mRt->appliedWidth && h == mRt->appliedHeight && s == mRt->appliedScale &&
        referenceResolution == mRt->appliedReference)
        return;
    mRt->appliedWidth = w;
    mRt->appliedHeight = h;
    mRt->appliedScale = s;
    mRt->appliedReference = referenceResolution;

    // World units under the canvas are screen pixels: the canvas sits at the screen's centre, scaled.
    Transform& t = transform();
    Vector2 centre{static_cast<float>(std::max(1, w)) * 0.5f, static_cast<float>(std::max(1, h)) * 0.5f};
    t.SetLocalScale({s, s, 1.0f});
    t.SetLocalPosition({centre.x, centre.y, t.localPosition().z});
    // A root canvas is pinned by its centre, whatever anchors or pivot were set before. On a 1920
    // x 1080 screen it sits at (960, 540).
    rt->mAnchorMin = rt->mAnchorMax = rt->mPivot = {0.5f, 0.5f};
    rt->mAnchoredPosition = rt->mAppliedLocal = centre;
    rt->mAppliedRef = {};
    rt->mAppliedParent = {};
    rt->SyncChildren();
}

void Canvas::Draw(UIDrawContext& ctx) {
    if (!isActiveAndEnabled()) return;
    DrawVisitor v{ctx};
    ui_detail::WalkCanvas(*this, v);
}

// ---- raycaster ----

void CanvasRaycaster::OnEnable() {
    if (auto* c = GetComponent<Canvas>()) c->mRt->raycaster = this;
}

void CanvasRaycaster::OnDisable() {
    // Leaves the link alone if another raycaster has taken it over.
    if (auto* c = GetComponent<Canvas>(); c && c->mRt->raycaster == this) c->mRt->raycaster = nullptr;
}

}  // namespace vt
