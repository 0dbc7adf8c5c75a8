/*
 * Collects raw pointer, touch, key and text events in a queue and turns them into the state that
 * the query methods read for one frame. The Inject methods only append; BeginFrame clears last
 * frame's edges, applies the queued events in arrival order and then settles each touch's phase.
 * Queries therefore give the same answers until the next BeginFrame or Reset. All of it works on
 * one shared State, and the primary finger also drives the pointer and button 0, so mouse queries
 * cover touch as well.
 */
#include "platform/input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace vt {
namespace {

enum class EventKind {
    PointerDown,
    PointerMove,
    PointerUp,
    Scroll,
    TouchDown,
    TouchMove,
    TouchUp,
    KeyDown,
    KeyUp,
    Text
};

struct RawEvent {
    EventKind kind;
    Vector2 pos;
    int id = 0;  // button, finger or key
    float value = 0.0f;
    std::string text;
};

// Relies on Shift being the last KeyCode: its value is 20, which gives 21 slots. A key added after
// it would index past the key arrays.
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Shift) + 1;
constexpr int kButtons = 3;

// The three flags gather what happened during the frame's events; the phase is worked out from
// them once all events are applied.
struct TouchState {
    int fingerId;
    Vector2 position;
    Vector2 lastPosition;
    TouchPhase phase;
    bool endedThisFrame = false;
    bool movedThisFrame = false;
    bool beganThisFrame = false;
};

struct State {
    std::vector<RawEvent> queue;
    std::vector<RawEvent> batch;

    // Held lasts across frames until a release, while down and up are edges that last one frame.
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> down{};
    std::array<bool, kButtons> up{};
    Vector2 pointer;
    Vector2 lastPointer;
    float scroll = 0.0f;
    std::array<bool, kKeys> keyHeld{};
    std::array<bool, kKeys> keyDown{};
    std::vector<TouchState> touches;
    std::string text;
    bool touchSeen = false;
    std::optional<int> primaryFinger;  // the touch that drives the primary pointer
};

State& S() {
    static State s;
    return s;
}

void Push(RawEvent e) { S().queue.push_back(std::move(e)); }

// The pointer goes into the touch list, so adding or erasing a touch invalidates it.
TouchState* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}
}  // namespace

bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().down[static_cast<size_t>(b)]; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().held[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().up[static_cast<size_t>(b)]; }
Vector3 Input::mousePosition() { return {S().pointer.x, S().pointer.y, 0.0f}; }
float Input::mouseScrollDelta() { return S().scroll; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    // The default result reads as finger 0 in phase Began, so callers have to check the index
    // against touchCount() to tell it from a real touch.
    if (index < 0 || index >= touchCount()) return {};
    const TouchState& t = S().touches[static_cast<size_t>(index)];
    return {t.fingerId, t.position, t.position - t.lastPosition, t.phase};
}
bool Input::touchSupported() { return S().touchSeen; }

bool Input::GetKeyDown(KeyCode k) { return S().keyDown[static_cast<size_t>(k)]; }
bool Input::GetKey(KeyCode k) { return S().keyHeld[static_cast<size_t>(k)]; }

float Input::GetAxis(std::string_view name) {
    // A pointer that went from x 640 to 665 this frame gives 2.5.
    if (name == "Mouse X") return (S().pointer.x - S().lastPointer.x) / 10.0f;
    if (name == "Mouse Y") return (S().pointer.y - S().lastPointer.y) / 10.0f;
    return 0.0f;
}

const std::string& Input::inputString() { return S().text; }

void Input::InjectPointerDown(Vector2 p, int button) { Push({EventKind::PointerDown, p, button}); }
void Input::InjectPointerMove(Vector2 p) { Push({EventKind::PointerMove, p}); }
void Input::InjectPointerUp(Vector2 p, int button) { Push({EventKind::PointerUp, p, button}); }
void Input::InjectScroll(float d) { Push({EventKind::Scroll, {}, 0, d}); }
void Input::InjectTouchDown(int id, Vector2 p) { Push({EventKind::TouchDown, p, id}); }
void Input::InjectTouchMove(int id, Vector2 p) { Push({EventKind::TouchMove, p, id}); }
void Input::InjectTouchUp(int id, Vector2 p) { Push({EventKind::TouchUp, p, id}); }
void Input::InjectKeyDown(KeyCode k) { Push({EventKind::KeyDown, {}, static_cast<int>(k)}); }
void Input::InjectKeyUp(KeyCode k) { Push({EventKind::KeyUp, {}, static_cast<int>(k)}); }
void Input::InjectText(std::string_view utf8) {
    // The text is copied into the event, so the caller's buffer need not last until the next
    // frame.
    RawEvent e{EventKind::Text, {}};
    e.text = std::string(utf8);
    Push(std::move(e));
}

void Input::Reset() { S() = State{}; }

void Input::BeginFrame() {
    State& s = S();
    // Last frame's edges end; touches that ended last frame leave the list.
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.scroll = 0.0f;
    s.text.clear();
    // Taken before any event is applied, so GetAxis measures the whole frame's movement however
    // many moves arrive.
    s.lastPointer = s.pointer;
    // An ended touch stays listed for the frame in which it ended, so that GetTouch can report the
    // Ended phase once.
    std::erase_if(s.touches, [](const TouchState& t) { return t.endedThisFrame; });
    for (auto& t : s.touches) {
        t.lastPosition = t.position;
        t.movedThisFrame = false;
        t.beganThisFrame = false;
    }

    s.batch.clear();
    // The batch was just emptied, so the swap leaves an empty queue for the next frame, and the
    // two vectors keep reusing their storage.
    std::swap(s.queue, s.batch);
    for (const RawEvent& e : s.batch) {
        // Out-of-range buttons fold onto the nearest valid one: 5 becomes 2 and -1 becomes 0. Only
        // the pointer cases use this index.
        size_t b = static_cast<size_t>(std::clamp(e.id, 0, kButtons - 1));
        switch (e.kind) {
            case EventKind::PointerDown:
                s.pointer = e.pos;
                // A repeated press without a release makes no new edge. A press and release in the
                // same frame leave both down and up set, with held false, so a quick click is not
                // lost.
                if (!s.held[b]) s.down[b] = true;
                s.held[b] = true;
                break;
            case EventKind::PointerMove:
                s.pointer = e.pos;
                break;
            case EventKind::PointerUp:
                s.pointer = e.pos;
                if (s.held[b]) s.up[b] = true;
                s.held[b] = false;
                break;
            case EventKind::Scroll:
                s.scroll += e.value;
                break;
            case EventKind::TouchDown: {
                s.touchSeen = true;
                TouchState* t = FindTouch(e.id);
                // A second down for a finger that is still touching only moves it, without a new
                // Began.
                if (t && !t->endedThisFrame) {
                    t->position = e.pos;
                    break;
                }
                if (t) {
                    // The same finger lifted and went down again within one frame (the back end reuses
                    // finger ids): this frame reports the new touch, which has only just begun.
                    *t = {e.id, e.pos, e.pos, TouchPhase::Began, false, false, true};
                } else {
                    // Both positions start at the touch point, so the delta is zero unless the
                    // finger moves later in the same frame.
                    s.touches.push_back({e.id, e.pos, e.pos, TouchPhase::Began, false, false, true});
                }
                // A touch that goes down while no other is held is the primary pointer until it ends.
                if (!s.primaryFinger) {
                    // Only an empty primary slot matters here. If finger 1 goes down, finger 2
                    // joins and finger 1 lifts, finger 2 is not promoted; the next finger to go
                    // down takes the slot.
                    s.primaryFinger = e.id;
                    s.pointer = e.pos;
                    if (!s.held[0]) s.down[0] = true;
                    s.held[0] = true;
                }
                break;
            }
            case EventKind::TouchMove:
                // Moves for an unknown finger, or for one that has already lifted this frame, are
                // ignored.
                if (TouchState* t = FindTouch(e.id); t && !t->endedThisFrame) {
                    t->position = e.pos;
                    t->movedThisFrame = true;
                    if (s.primaryFinger == e.id) s.pointer = e.pos;
                }
                break;
            case EventKind::TouchUp:
                if (TouchState* t = FindTouch(e.id); t && !t->endedThisFrame) {
                    t->position = e.pos;
                    t->endedThisFrame = true;
                    if (s.primaryFinger == e.id) {
                        // Freeing the slot at once lets a later touch in the same batch become
                        // primary.
                        s.primaryFinger.reset();
                        s.pointer = e.pos;
                        if (s.held[0]) s.up[0] = true;
                        s.held[0] = false;
                    }
                }
                break;
            case EventKind::KeyDown:
                // Repeated key-down events while the key is held do not count as new presses.
                if (!s.keyHeld[static_cast<size_t>(e.id)]) s.keyDown[static_cast<size_t>(e.id)] = true;
                s.keyHeld[static_cast<size_t>(e.id)] = true;
                break;
            case EventKind::KeyUp:
                // The down edge stays set, so a press and release in one batch, as
                // InjectBackButton sends, still shows in GetKeyDown while GetKey is false.
                s.keyHeld[static_cast<size_t>(e.id)] = false;
                break;
            case EventKind::Text:
                s.text += e.text;
                break;
        }
    }
    // The order of these tests sets the priority. A tap that begins and ends within one frame
    // reports Ended and never Began, and a finger that moves away and back to its starting
    // position reports Stationary.
    for (auto& t : s.touches) {
        if (t.endedThisFrame)
            t.phase = TouchPhase::Ended;
        else if (t.beganThisFrame)
            t.phase = TouchPhase::Began;
        else if (t.movedThisFrame && t.position != t.lastPosition)
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
    }
    s.batch.clear();
}

// The input state is shared by the whole process, so a new module starts by clearing it; events
// injected before the module is constructed are dropped.
InputModule::InputModule() { Input::Reset(); }

}  // namespace vt
