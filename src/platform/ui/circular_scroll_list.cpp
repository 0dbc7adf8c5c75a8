/*
 * Derives everything on show from one number, mScroll, the content position at the viewport's
 * centre. Pointer handlers, ScrollTo and the fling and glide in Update change it through MoveTo,
 * which clamps it and calls Layout to place the boxes, fill those whose content changed and report
 * a new selection. Refresh builds the boxes first if there are none, then refills every visible
 * one. Velocity, drag and snap state live in mRun; a press or any direct move clears them so that
 * Update does not pull against it.
 */
#include "platform/ui/circular_scroll_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/list_bank.h"
#include "platform/ui/rect_mask.h"

namespace vt {
namespace {
// The remainder in 0..n-1 for negative a too, where % alone would give a negative index:
// PosMod(-1, 5) is 4. n must be positive.
long long PosMod(long long a, long long n) {
    long long r = a % n;
    return r < 0 ? r + n : r;
}
constexpr double kSnapDone = 0.05;  // local units from the target: there
}  // namespace

// ---- content ----

void CircularScrollList::SetContent(CircularListContent* content) {
    // A list bank says when its contents change; the list then redraws every box.
    if (auto* bank = dynamic_cast<ListBank*>(Content()))
        bank->onContentChanged.Remove(this, &CircularScrollList::Refresh);
    // The old bank is unsubscribed above before mRun->content changes, because Content() still has
    // to find it there.
    if (auto* bank = dynamic_cast<ListBank*>(content))
        bank->onContentChanged.Add(this, &CircularScrollList::Refresh);
    mRun->content = content;
    auto* object = dynamic_cast<Object*>(content);
    // A content that is not an Object gets an empty id, so Content() returns it unchecked and its
    // owner must keep it alive while it is set.
    mRun->contentAlive = object ? object->Id() : ObjectId{};
    mRun->lastSelected = -2;
    if (isActiveAndEnabled()) Refresh();
}

CircularListContent* CircularScrollList::Content() const {
    if (mRun->contentAlive && !detail::Resolve(mRun->contentAlive)) return nullptr;
    return mRun->content;
}

int CircularScrollList::itemCount() const {
    CircularListContent* c = Content();
    return c ? std::max(0, c->GetItemCount()) : 0;
}

void CircularScrollList::Refresh() {
    EnsureBoxes();
    // The number of contents may have shrunk: without circular, going from 10 to 4 at pitch 100
    // pulls a scroll of 900 back to 300.
    mScroll = ClampScroll(mScroll);
    Layout(true);
}

// ---- geometry ----

float CircularScrollList::BoxLength() const {
    const RectTransform* rt = nullptr;
    if (!mBoxes->empty())
        rt = mBoxes->front().rect.get();
    else
        rt = RectTransform::Of(boxTemplate.get());
    if (!rt) return 0.0f;
    return axis == RectAxis::Horizontal ? rt->sizeDelta().x : rt->sizeDelta().y;
}

// The floor of 1 keeps the divisions by pitch valid when there is no template or a negative
// spacing cancels the length.
float CircularScrollList::pitch() const { return std::max(1.0f, BoxLength() + spacing); }

float CircularScrollList::ViewportLength() {
    Rect r = RectTransform::Ensure(*gameObject()).rect();
    return axis == RectAxis::Horizontal ? r.width : r.height;
}

double CircularScrollList::ClampScroll(double s) const {
    if (circular) return s;
    int n = itemCount();
    // The last content can reach the centre but not pass it: 5 contents at pitch 120 allow 0 to
    // 480.
    return std::clamp(s, 0.0, n > 1 ? static_cast<double>(n - 1) * pitch() : 0.0);
}

double CircularScrollList::NearestSnap(double s) const {
    return ClampScroll(std::round(s / pitch()) * pitch());
}

float CircularScrollList::ScreenToLocalAlongAxis(Vector2 d) const {
    const Matrix4x4& m = gameObject()->transform().localToWorldMatrix();
    // The length of the axis's vector in the world matrix, so rotation does not matter; at scale
    // 1.5 a movement of 30 pixels is 20 local units.
    float scale =
        axis == RectAxis::Horizontal ? std::hypot(m.m[0][0], m.m[0][1]) : std::hypot(m.m[1][0], m.m[1][1]);
    if (scale <= 0.0f) return 0.0f;
    return (axis == RectAxis::Horizontal ? d.x : d.y) / scale;
}

int CircularScrollList::selectedIndex() const {
    int n = itemCount();
    if (n == 0) return -1;
    auto slot = static_cast<long long>(std::llround(mScroll / pitch()));
    return circular ? static_cast<int>(PosMod(slot, n))
                    : static_cast<int>(std::clamp<long long>(slot, 0, n - 1));
}

bool CircularScrollList::isMoving() const {
    return mRun->dragging || mRun->velocity != 0.0f || mRun->snapping;
}

GameObject* CircularScrollList::GetBox(int i) const {
    return i >= 0 && i < boxCountInUse() ? mBoxes.value[static_cast<size_t>(i)].object.get() : nullptr;
}

int CircularScrollList::BoxContentIndex(int i) const {
    return i >= 0 && i < boxCountInUse() ? mBoxes.value[static_cast<size_t>(i)].content : -1;
}

// ---- boxes ----

void CircularScrollList::EnsureBoxes() {
    // Boxes are made once; a later change of boxCount or boxTemplate does not rebuild them.
    if (!mBoxes->empty() || !gameObject() || !gameObject()->scene()) return;
    GameObject* tpl = boxTemplate.get();
    if (!tpl) return;
    const RectTransform* tplRect = RectTransform::Of(tpl);
    float length =
        tplRect ? (axis == RectAxis::Horizontal ? tplRect->sizeDelta().x : tplRect->sizeDelta().y) : 0.0f;
    // With a viewport of 500, a length of 100 and spacing 20, step is 120 and the automatic count
    // is ceil(4.17) + 2 = 7.
    float step = std::max(1.0f, length + spacing);
    // Enough to cover the viewport even when a box is cut at each end.
    int count =
        boxCount > 0 ? boxCount : std::max(3, static_cast<int>(std::ceil(ViewportLength() / step)) + 2);

    Scene& scene = *gameObject()->scene();
    for (int i = 0; i < count; ++i) {
        GameObject* box = scene.Instantiate(*tpl, &transform());
        box->name = tpl->name + " " + std::to_string(i);
        // The template may be an inactive object in the scene, so the copy is switched on here.
        box->SetActive(true);
        RectTransform& rt = RectTransform::Ensure(*box);
        // Placed along the axis from the viewport's centre; the other axis keeps the template's layout.
        if (axis == RectAxis::Horizontal) {
            rt.SetAnchors({0.5f, rt.anchorMin().y}, {0.5f, rt.anchorMax().y});
            rt.SetPivot({0.5f, rt.pivot().y});
        } else {
            rt.SetAnchors({rt.anchorMin().x, 0.5f}, {rt.anchorMax().x, 0.5f});
            rt.SetPivot({rt.pivot().x, 0.5f});
        }
        Box b;
        b.object = box;
        b.rect = &rt;
        mBoxes->push_back(b);
    }
}

void CircularScrollList::Layout(bool refill) {
    if (mBoxes->empty()) return;
    int n = itemCount();
    CircularListContent* content = Content();
    double step = pitch();
    // A box shows while its centre is less than reach from the viewport's centre. For the sizes
    // above at scroll 0, reach is 300 and first is floor(-2.5) + 1 = -2.
    double reach = (ViewportLength() + BoxLength()) * 0.5;
    long long count = static_cast<long long>(mBoxes->size());
    // The first slot that can show, then each box takes the slot of the window that matches it modulo the
    // number of boxes: a box keeps its content until it scrolls out at one end and comes back at the other.
    auto first = static_cast<long long>(std::floor((mScroll - reach) / step)) + 1;
    for (long long b = 0; b < count; ++b) {
        Box& box = mBoxes.value[static_cast<size_t>(b)];
        GameObject* object = box.object.get();
        RectTransform* rt = box.rect.get();
        if (!object || !rt) continue;
        // With first = -2 and 7 boxes, boxes 0 to 4 take slots 0 to 4, and boxes 5 and 6 take -2
        // and -1.
        long long slot = first + PosMod(b - first, count);
        int index = -1;
        if (n > 0)
            index = circular ? static_cast<int>(PosMod(slot, n))
                             : (slot >= 0 && slot < n ? static_cast<int>(slot) : -1);
        bool visible = index >= 0;
        if (object->activeSelf() != visible) object->SetActive(visible);
        if (visible) {
            // Subtracted in double before narrowing, since both terms grow large after many laps
            // while their difference stays small.
            auto offset = static_cast<float>(static_cast<double>(slot) * step - mScroll);
            Vector2 ap = rt->anchoredPosition();
            if (axis == RectAxis::Horizontal)
                ap.x = offset;
            else
                ap.y = -offset;  // content runs from the top down
            rt->SetAnchoredPosition(ap);
            // Hiding a box resets its content to -1, so it is filled again when it returns, even
            // with the same index.
            bool reassigned = index != box.content;
            box.content = index;
            if ((refill || reassigned) && content) content->FillBox(*object, index);
        } else {
            box.content = -1;
        }
        box.slot = slot;
    }
    int selected = selectedIndex();
    if (mRun->lastSelected == -2) {
        mRun->lastSelected = selected;  // the first layout sets the selection, it does not change it
    } else if (selected != mRun->lastSelected) {
        // Stored before the event, so a listener that scrolls the list and re-enters Layout does
        // not get the same change reported again.
        mRun->lastSelected = selected;
        onSelectedIndexChanged.Invoke(selected);
    }
}

// ---- scrolling ----

void CircularScrollList::MoveTo(double position) {
    mScroll = ClampScroll(position);
    Layout(false);
}

void CircularScrollList::SetScrollPosition(float position) {
    // Stops a running fling or glide; with snap on, Update still glides from the new position to
    // the nearest box.
    mRun->velocity = 0.0f;
    mRun->snapping = false;
    MoveTo(position);
}

void CircularScrollList::ScrollTo(int index, bool animate) {
    int n = itemCount();
    if (n == 0) return;
    double step = pitch();
    // The slot showing this content that is nearest to where the list is now.
    double here = mScroll / step;
    // With 10 contents and the list at slot 23, index 1 gives round(2.2) = 2 laps, hence slot 21
    // rather than 1 or 31.
    double laps = circular ? std::round((here - index) / n) : 0.0;
    ScrollToSlot(static_cast<double>(index) + laps * n, animate);
}

void CircularScrollList::ScrollToSlot(double slot, bool animate) {
    mRun->velocity = 0.0f;
    double target = ClampScroll(slot * pitch());
    if (animate) {
        mRun->snapping = true;
        mRun->snapTarget = target;
    } else {
        mRun->snapping = false;
        MoveTo(target);
    }
}

void CircularScrollList::OnInitializePotentialDrag(PointerEventData&) {
    // A finger on a moving list stops it.
    mRun->velocity = 0.0f;
    mRun->snapping = false;
}

void CircularScrollList::OnBeginDrag(const PointerEventData&) {
    mRun->dragging = true;
    mRun->velocity = 0.0f;
    mRun->snapping = false;
    // Starts the speed measurement here, so that movement before the drag does not count towards
    // the fling.
    mRun->previousScroll = mScroll;
}

void CircularScrollList::OnDrag(const PointerEventData& e) {
    // OnDisable ends a drag midway; later movement is then ignored until a new drag begins.
    if (!mRun->dragging) return;
    float along = ScreenToLocalAlongAxis(e.delta);
    // The content follows the pointer: dragging right shows lower indices, dragging up higher ones.
    MoveTo(axis == RectAxis::Horizontal ? mScroll - along : mScroll + along);
}

void CircularScrollList::OnEndDrag(const PointerEventData&) {
    mRun->dragging = false;
    // With inertia, the velocity Update measured during the drag is left in place and becomes the
    // fling.
    if (!inertia) mRun->velocity = 0.0f;
}

void CircularScrollList::ScrollBy(int boxes, bool animate) {
    if (boxes == 0 || itemCount() == 0) return;
    // Counting from the glide's target makes quick steps add up: three steps on from slot 2 end at
    // 5, however far the glide has got.
    double from = mRun->snapping ? mRun->snapTarget / pitch() : std::round(mScroll / pitch());
    ScrollToSlot(from + boxes, animate);
}

void CircularScrollList::OnScroll(const PointerEventData& e) {
    if (e.scrollDelta == 0.0f) return;
    ScrollBy(e.scrollDelta > 0.0f ? -1 : 1);
}

void CircularScrollList::Update() {
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    Run& run = mRun.value;
    if (run.dragging) {
        // The release speed: the movement of the last frames, smoothed.
        auto frameSpeed = static_cast<float>((mScroll - run.previousScroll) / dt);
        // At dt 0.02 a fifth of the difference is taken over, so a finger held still before
        // release lets the speed die away.
        run.velocity += (frameSpeed - run.velocity) * std::min(1.0f, dt * 10.0f);
        run.previousScroll = mScroll;
        return;
    }
    if (run.velocity != 0.0f) {
        double before = mScroll;
        MoveTo(mScroll + static_cast<double>(run.velocity) * dt);
        // Raising the rate to the power dt makes the slowdown independent of frame rate: at 0.135,
        // a speed of 1000 is 135 after one second.
        run.velocity *= std::pow(decelerationRate, dt);
        // Slow enough for the glide onto a box to take over, stopped at an end, or simply at rest.
        float glide = snapSpeed * pitch() * 0.5f;
        // With snapSpeed 12 and pitch 120, glide is 720 units per second, the speed at which a
        // glide from half a pitch away starts. An unchanged mScroll means the clamp held the list
        // at an end.
        if ((snap && std::fabs(run.velocity) < glide) || std::fabs(run.velocity) < 1.0f || mScroll == before)
            run.velocity = 0.0f;
        if (run.velocity != 0.0f) return;
    }
    if (!snap) return;
    if (!run.snapping) {
        double target = NearestSnap(mScroll);
        // Exact comparison works because a finished glide sets remaining to 0 and lands on the
        // target itself.
        if (target == mScroll) return;
        run.snapping = true;
        run.snapTarget = target;
    }
    // The distance decays exponentially: 60 units at snapSpeed 12 and dt 0.02 become about 47. It
    // would never quite reach zero, hence the cut-off at kSnapDone.
    double remaining = (mScroll - run.snapTarget) * std::exp(-static_cast<double>(snapSpeed) * dt);
    if (std::fabs(remaining) < kSnapDone) {
        remaining = 0.0;
        run.snapping = false;
    }
    MoveTo(run.snapTarget + remaining);
}

// ---- lifecycle ----

void CircularScrollList::Awake() {
    RectTransform::Ensure(*gameObject());
    if (!GetComponent<RectMask>()) gameObject()->AddComponent<RectMask>();
    // Drags between the boxes land on the viewport itself.
    if (!GetComponent<Graphic>()) gameObject()->AddComponent<Image>()->color = Color::clear();
}

void CircularScrollList::Start() {
    // A SetContent or Refresh before Start may already have built and filled the boxes.
    if (mBoxes->empty()) Refresh();
}

void CircularScrollList::OnDisable() {
    mRun->dragging = false;
    mRun->velocity = 0.0f;
    mRun->snapping = false;
}

}  // namespace vt
