/*
 * Turns mouse and touch input into hover, press, click, drag, scroll and selection events on UI
 * objects. Each frame BeginFrame feeds every tracked pointer to ProcessPointer, which raycasts the
 * canvases and then runs hover, press, drag and release in that order over the state kept in the
 * pointer's slot. Events reach components through Execute, which sends to one object, while
 * GetEventHandler climbs the parents to find who should get them. Handlers may change the scene,
 * so objects are read back from references and checked again before an event is sent.
 */
#include "platform/ui/ui_event_system.h"

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_walk.h"

namespace vt {

// ---- sending events ----

namespace {
// The module constructed last; the static queries answer from it, and give false when there is
// none.
UIEventSystem* gCurrent = nullptr;

bool Implements(Component& c, PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::Enter:
            return dynamic_cast<IPointerEnterHandler*>(&c) != nullptr;
        case PointerEventKind::Exit:
            return dynamic_cast<IPointerExitHandler*>(&c) != nullptr;
        case PointerEventKind::Down:
            return dynamic_cast<IPointerDownHandler*>(&c) != nullptr;
        case PointerEventKind::Up:
            return dynamic_cast<IPointerUpHandler*>(&c) != nullptr;
        case PointerEventKind::Click:
            return dynamic_cast<IPointerClickHandler*>(&c) != nullptr;
        case PointerEventKind::InitializePotentialDrag:
            return dynamic_cast<IInitializePotentialDragHandler*>(&c) != nullptr;
        case PointerEventKind::BeginDrag:
            return dynamic_cast<IBeginDragHandler*>(&c) != nullptr;
        case PointerEventKind::Drag:
            return dynamic_cast<IDragHandler*>(&c) != nullptr;
        case PointerEventKind::EndDrag:
            return dynamic_cast<IEndDragHandler*>(&c) != nullptr;
        case PointerEventKind::Scroll:
            return dynamic_cast<IScrollHandler*>(&c) != nullptr;
        case PointerEventKind::Select:
            return dynamic_cast<ISelectHandler*>(&c) != nullptr;
        case PointerEventKind::Deselect:
            return dynamic_cast<IDeselectHandler*>(&c) != nullptr;
    }
    return false;
}

// Whether the component would take this event now: it is enabled, has the handler interface, and
// its filter, if it has one, wants the kind.
bool Accepts(Component& c, PointerEventKind kind) {
    if (!c.isActiveAndEnabled() || !Implements(c, kind)) return false;
    if (auto* filter = dynamic_cast<IPointerEventFilter*>(&c)) return filter->WantsEvent(kind);
    return true;
}

// Call only after Accepts has agreed: the reference casts throw std::bad_cast when the interface
// is not there. Select and Deselect handlers get no event data.
void Send(Component& c, PointerEventKind kind, PointerEventData& d) {
    switch (kind) {
        case PointerEventKind::Enter:
            dynamic_cast<IPointerEnterHandler&>(c).OnPointerEnter(d);
            break;
        case PointerEventKind::Exit:
            dynamic_cast<IPointerExitHandler&>(c).OnPointerExit(d);
            break;
        case PointerEventKind::Down:
            dynamic_cast<IPointerDownHandler&>(c).OnPointerDown(d);
            break;
        case PointerEventKind::Up:
            dynamic_cast<IPointerUpHandler&>(c).OnPointerUp(d);
            break;
        case PointerEventKind::Click:
            dynamic_cast<IPointerClickHandler&>(c).OnPointerClick(d);
            break;
        case PointerEventKind::InitializePotentialDrag:
            dynamic_cast<IInitializePotentialDragHandler&>(c).OnInitializePotentialDrag(d);
            break;
        case PointerEventKind::BeginDrag:
            dynamic_cast<IBeginDragHandler&>(c).OnBeginDrag(d);
            break;
        case PointerEventKind::Drag:
            dynamic_cast<IDragHandler&>(c).OnDrag(d);
            break;
        case PointerEventKind::EndDrag:
            dynamic_cast<IEndDragHandler&>(c).OnEndDrag(d);
            break;
        case PointerEventKind::Scroll:
            dynamic_cast<IScrollHandler&>(c).OnScroll(d);
            break;
        case PointerEventKind::Select:
            dynamic_cast<ISelectHandler&>(c).OnSelect();
            break;
        case PointerEventKind::Deselect:
            dynamic_cast<IDeselectHandler&>(c).OnDeselect();
            break;
    }
}

bool Receives(const GameObject* o) { return o->activeInHierarchy() && !o->IsDestroyQueued(); }

struct RaycastVisitor {
    Vector2 point;
    GameObject* hit = nullptr;
    void OnGraphic(Graphic& g, const Matrix4x4& m, const Rect& local, const ui_detail::WalkState& s) {
        // A graphic that is passed over here leaves the earlier hit standing, so the pointer
        // reaches what lies beneath it.
        if (!g.raycastTarget || !s.blocksRaycasts) return;
        // Later graphics are drawn over earlier ones, so the last one that contains the point is on top.
        if (ui_detail::ContainsPoint(m, local, point)) hit = g.gameObject();
    }
    bool EnterClip(const ui_detail::WalkState& s) { return s.clip.Contains(point); }
    void LeaveClip() {}
};
}  // namespace

namespace ExecuteEvents {
// Sends to every accepting component of this one object, not to its parents, and returns whether
// any took it. Accepts is asked just before each send, so a component disabled by an earlier
// handler hears nothing.
bool Execute(GameObject* object, PointerEventKind kind, PointerEventData& data) {
    if (!object || !Receives(object)) return false;
    bool handled = false;
    // By index: a handler may add components to its object.
    for (size_t i = 0; i < object->components().size(); ++i) {
        Component& c = *object->components()[i];
        if (!Accepts(c, kind)) continue;
        Send(c, kind, data);
        handled = true;
    }
    return handled;
}

// The nearest object, from the given one upwards, with a component that accepts the event. Objects
// that are inactive or queued for destruction are stepped over, and the climb goes on to their
// parents.
GameObject* GetEventHandler(GameObject* object, PointerEventKind kind) {
    for (GameObject* o = object; o; o = o->parentObject()) {
        if (!Receives(o)) continue;
        for (const auto& c : o->components())
            if (Accepts(*c, kind)) return o;
    }
    return nullptr;
}

GameObject* ExecuteHierarchy(GameObject* object, PointerEventKind kind, PointerEventData& data) {
    GameObject* handler = GetEventHandler(object, kind);
    if (handler) Execute(handler, kind, data);
    return handler;
}
}  // namespace ExecuteEvents

using ExecuteEvents::Execute;
using ExecuteEvents::GetEventHandler;

// ---- the module ----

UIEventSystem::UIEventSystem() { gCurrent = this; }

UIEventSystem::~UIEventSystem() {
    // A newer module may have taken the place already; it must not be cleared by the old one going
    // away.
    if (gCurrent == this) gCurrent = nullptr;
}

UIEventSystem* UIEventSystem::Current() { return gCurrent; }

bool UIEventSystem::IsPointerOverUI() {
    if (!gCurrent) return false;
    // Uses the result of each pointer's last raycast. A finger that ended keeps its slot until the
    // next BeginFrame, so it still counts for the rest of its last frame.
    for (const Pointer& p : gCurrent->mPointers)
        if (p.inUse && p.overUI) return true;
    return false;
}

bool UIEventSystem::IsPointerOverUI(int pointerId) {
    if (!gCurrent) return false;
    const Pointer* p = gCurrent->FindPointer(pointerId);
    return p && p->overUI;
}

GameObject* UIEventSystem::Raycast(Vector2 screenPoint) const {
    const auto& canvases = Canvas::ActiveCanvases();
    // Goes through the list from its end and stops at the first canvas with a hit, so later
    // canvases win over earlier ones. Canvases without a raycaster are ignored.
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas& canvas = *canvases[i];
        if (!canvas.raycaster()) continue;
        RaycastVisitor v{screenPoint};
        ui_detail::WalkCanvas(canvas, v);
        if (v.hit) return v.hit;
    }
    return nullptr;
}

void UIEventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = mSelected.get();
    if (old == object) return;
    // The new selection is in place before the old one hears of it, so a deselect handler that asks
    // for a change of its own cannot undo the new one.
    mSelected = object;
    PointerEventData none;
    if (old) Execute(old, PointerEventKind::Deselect, none);
    if (object) Execute(object, PointerEventKind::Select, none);
}

UIEventSystem::Pointer* UIEventSystem::FindPointer(int id) {
    for (Pointer& p : mPointers)
        if (p.inUse && p.data.pointerId == id) return &p;
    return nullptr;
}

UIEventSystem::Pointer* UIEventSystem::AcquirePointer(int id) {
    if (Pointer* p = FindPointer(id)) return p;
    for (Pointer& p : mPointers) {
        if (p.inUse) continue;
        // A free slot is wiped before use, so a new pointer starts with no hover, press or
        // position from an earlier one.
        p = Pointer{};
        p.inUse = true;
        p.data.pointerId = id;
        return &p;
    }
    return nullptr;  // more fingers than we follow: the extra ones are ignored
}

void UIEventSystem::BeginFrame() {
    if (Input::touchSupported()) {
        // Touches that ended last frame are done; their last state was there for last frame's queries.
        for (Pointer& p : mPointers) {
            // A finished finger had its release in the frame it ended, so its slot is just
            // cleared. A negative id is the mouse, left over from before touch was in use, and it
            // lets go with events.
            if (p.inUse && (p.finished || p.data.pointerId < 0)) ReleasePointer(p, p.finished);
            p.seenThisFrame = false;
        }
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch t = Input::GetTouch(i);
            // Asked before AcquirePointer, which would make the finger known. A finger not
            // followed until now counts as pressed this frame, whatever phase it reports.
            bool known = FindPointer(t.fingerId) != nullptr;
            Pointer* p = AcquirePointer(t.fingerId);
            if (!p) continue;
            p->seenThisFrame = true;
            bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(*p, t.position, !known, ended, 0.0f);
            if (ended) p->finished = true;
        }
        // A finger that vanished without ending (the input was reset) lets go of what it held.
        for (Pointer& p : mPointers)
            if (p.inUse && !p.seenThisFrame && !p.finished) ReleasePointer(p, false);
        return;
    }
    Vector3 m = Input::mousePosition();
    // Until the mouse has reported anything, it is nowhere (not hovering whatever is at the origin).
    if (!mMouseSeen) {
        // A button press or release also counts as a report, so a first click exactly at the
        // origin is not lost.
        mMouseSeen = m.x != 0.0f || m.y != 0.0f || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
        if (!mMouseSeen) return;
    }
    Pointer* mouse = AcquirePointer(-1);
    ProcessPointer(*mouse, {m.x, m.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                   Input::mouseScrollDelta());
}

void UIEventSystem::ProcessPointer(Pointer& p, Vector2 position, bool pressedThisFrame,
                                   bool releasedThisFrame, float scrollDelta) {
    PointerEventData& d = p.data;
    // A pointer's first position has nothing to be compared with, so its delta is zero rather than
    // a jump from the origin.
    d.delta = p.hasPosition ? position - d.position : Vector2{};
    d.position = position;
    d.scrollDelta = scrollDelta;
    p.hasPosition = true;

    GameObject* hit = Raycast(position);
    p.overUI = hit != nullptr;
    d.pointerCurrentRaycast = hit;

    // The order matters: a tap that begins and ends within one frame gets its press before its
    // release, and the last movement reaches the drag handler before the drag ends.
    ProcessHover(p, hit);
    if (pressedThisFrame) ProcessPress(p, hit);
    ProcessDrag(p);
    if (releasedThisFrame) {
        ProcessRelease(p, hit);
        if (d.pointerId >= 0) ProcessHover(p, nullptr);  // a lifted finger is over nothing
    }
    if (scrollDelta != 0.0f && hit) ExecuteEvents::ExecuteHierarchy(hit, PointerEventKind::Scroll, d);
}

void UIEventSystem::ProcessHover(Pointer& p, GameObject* target) {
    // Nothing to do when the deepest object is unchanged. The extra test of target matters when
    // the hovered object is gone and the pointer is now over nothing: both are null, yet the
    // parents still need their exits.
    if (p.hoveredCount == 0 ? target == nullptr : p.hovered[0].get() == target && target) return;

    GameObject* old[kMaxHoverDepth];
    int oldCount = p.hoveredCount;
    for (int i = 0; i < oldCount; ++i) old[i] = p.hovered[static_cast<size_t>(i)].get();
    GameObject* now[kMaxHoverDepth];
    int nowCount = 0;
    // The chain runs from the target up through its parents and is cut at kMaxHoverDepth; parents
    // beyond that get no hover events.
    for (GameObject* o = target; o && nowCount < kMaxHoverDepth; o = o->parentObject()) now[nowCount++] = o;

    auto contains = [](GameObject* const* list, int n, const GameObject* o) {
        for (int i = 0; i < n; ++i)
            if (list[i] == o) return true;
        return false;
    };
    PointerEventData& d = p.data;
    // Exits for what the pointer left, then enters for what it came into; the common parents hear nothing.
    for (int i = 0; i < oldCount; ++i)
        if (old[i] && !contains(now, nowCount, old[i])) Execute(old[i], PointerEventKind::Exit, d);
    // Changed between the two passes: exit handlers still see the old target in pointerEnter,
    // enter handlers see the new one. Moving from one button to another in the same panel sends
    // Exit to the first and Enter to the second, and nothing to the panel.
    d.pointerEnter = target;
    for (int i = 0; i < nowCount; ++i)
        if (!contains(old, oldCount, now[i])) Execute(now[i], PointerEventKind::Enter, d);
    for (int i = 0; i < nowCount; ++i) p.hovered[static_cast<size_t>(i)] = now[i];
    for (int i = nowCount; i < oldCount; ++i) p.hovered[static_cast<size_t>(i)] = nullptr;
    p.hoveredCount = nowCount;
}

void UIEventSystem::ProcessPress(Pointer& p, GameObject* hit) {
    if (p.pressed) ProcessRelease(p, hit);  // a release we never saw
    PointerEventData& d = p.data;
    d.pressPosition = d.position;
    d.pointerPressRaycast = hit;
    d.eligibleForClick = true;
    d.dragging = false;
    // Set again for each press, before InitializePotentialDrag is sent, so a handler that turns
    // the threshold off does so for this press only.
    d.useDragThreshold = true;

    // The nearest object that takes either a press or a click gets the press, so a click handler is not
    // overruled by a parent that listens for presses.
    GameObject* press = nullptr;
    // Tells whether the chosen object listens for presses. One that takes only clicks is still
    // recorded as the pressed object, which the click needs on release, but is sent no Down.
    bool takesDown = false;
    for (GameObject* o = hit; o && !press; o = o->parentObject()) {
        if (!Receives(o)) continue;
        for (const auto& c : o->components()) {
            if (Accepts(*c, PointerEventKind::Down)) takesDown = true;
            if (takesDown || Accepts(*c, PointerEventKind::Click)) press = o;
        }
    }
    // A press anywhere but on the selected control takes the selection away from it.
    if (mSelected.get() && mSelected.get() != press) SetSelectedGameObject(nullptr);

    float now = Time::unscaledTime();
    // Counts quick presses on the same object: each one within kDoubleClickSeconds of the press
    // before adds one, so three in a row give 3. Another object or a longer pause starts again at
    // 1.
    if (press && press == p.lastPress.get() && now - d.clickTime <= kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    p.lastPress = press;

    d.pointerPress = press;
    p.pressed = true;
    if (takesDown) Execute(press, PointerEventKind::Down, d);

    // Looked up from the hit, apart from the press, so a button inside a list can be pressed while
    // the list is what would be dragged.
    d.pointerDrag = GetEventHandler(hit, PointerEventKind::Drag);
    if (GameObject* drag = d.pointerDrag.get()) Execute(drag, PointerEventKind::InitializePotentialDrag, d);
}

void UIEventSystem::ProcessDrag(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* drag = d.pointerDrag.get();
    if (!p.pressed || !drag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        float threshold = d.useDragThreshold ? kDragThreshold : 0.0f;
        // Squared lengths are compared, which saves a square root. With a threshold of 0 nothing
        // is smaller, so the first movement starts the drag.
        if ((d.position - d.pressPosition).SqrMagnitude() < threshold * threshold) return;
        Execute(drag, PointerEventKind::BeginDrag, d);
        d.dragging = true;
        // Once a drag has begun, letting go is no longer a click, even when the pointer is back
        // over the pressed object.
        d.eligibleForClick = false;
        // The drag takes over the press: a button under a dragged list lets go.
        GameObject* press = d.pointerPress.get();
        if (press && press != drag) {
            Execute(press, PointerEventKind::Up, d);
            // Forgotten here so that the release does not send it a second Up. An object that is
            // both pressed and dragged, such as a slider, keeps the press and gets its Up on
            // release.
            d.pointerPress = nullptr;
        }
    }
    Execute(drag, PointerEventKind::Drag, d);
}

// Ends a press in the order Up, Click, EndDrag, then clears the press state. Without a press in
// progress it does nothing, so a stray release does no harm.
void UIEventSystem::ProcessRelease(Pointer& p, GameObject* hit) {
    if (!p.pressed) return;
    PointerEventData& d = p.data;
    GameObject* press = d.pointerPress.get();
    if (press) Execute(press, PointerEventKind::Up, d);
    // The click handler is looked up from what is now under the pointer, so releasing over a child
    // of the pressed button still clicks it, while releasing elsewhere does not.
    if (press && d.eligibleForClick && GetEventHandler(hit, PointerEventKind::Click) == press)
        Execute(press, PointerEventKind::Click, d);
    if (d.dragging)
        if (GameObject* drag = d.pointerDrag.get()) Execute(drag, PointerEventKind::EndDrag, d);
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
    p.pressed = false;
}

// Frees the slot. Unless quiet, it first ends the press and any drag and sends the hover exits, so
// no control is left looking pressed or highlighted.
void UIEventSystem::ReleasePointer(Pointer& p, bool quietly) {
    if (!quietly) {
        // Let go without a click: the pointer is gone, not released on anything.
        p.data.eligibleForClick = false;
        ProcessRelease(p, nullptr);
        ProcessHover(p, nullptr);
    }
    p = Pointer{};
}

void UIEventSystem::OnSceneUnloading(Scene& scene) {
    (void)scene;
    // The slots and the selection are dropped without sending Up, Exit, EndDrag or Deselect to the
    // objects of the scene that is going away.
    for (Pointer& p : mPointers) p = Pointer{};
    mSelected = nullptr;
    mTextInputOwners = 0;
}

}  // namespace vt
