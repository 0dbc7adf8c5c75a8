// The event system: finds what the pointer is over on the canvases and tells the user-interface objects
// about enter, exit, press, release, click, drag and scroll; keeps the selected control.
//
// Add it to the engine once (engine.AddModule<vt::UIEventSystem>()). It works in BeginFrame, right after
// the input module has taken the frame's events, so every listener runs before this frame's Update and
// gameplay can ask IsPointerOverUI() in Update to ignore a press that landed on a button. The raycast
// sees the layout as it was drawn at the end of the last frame, which is what the player saw.
//
// Each frame, for each pointer (the mouse, or each touch once the device has reported touches):
//   1. raycast: canvases from the highest sortingOrder down; the first with a hit wins; in a canvas the
//      topmost target (drawn last) among the enabled Images and Texts with raycastTarget on, on active
//      objects, whose rect (and every clipping mask above) contains the point, under no CanvasGroup that
//      blocks raycasts off. A canvas without an enabled CanvasRaycaster is skipped.
//   2. enter / exit for the objects between the old and the new hovered object and their common parent.
//   3. a press: the nearest object (the hit object or a parent) that handles Down or Click becomes the
//      press target and is told Down; the nearest drag handler is told InitializePotentialDrag.
//   4. moving while pressed: BeginDrag once the pointer has moved kDragThreshold pixels from the press
//      (at once when the handler cleared useDragThreshold), then Drag whenever it moves. A drag that starts
//      ends the chance of a click, and a press target that is not the drag target is told Up.
//   5. a release: Up to the press target; Click if the click handler under the pointer is the press target;
//      EndDrag to the drag target. A touch that ends also exits what it was over.
// Components that are not active and enabled receive nothing. A frame allocates nothing on the heap.
#pragma once

#include <array>

#include "platform/engine.h"
#include "platform/ui/pointer_events.h"

namespace vt {

class Canvas;

class UIEventSystem final : public EngineModule {
public:
    static constexpr float kDragThreshold = 10.0f;  // pixels
    static constexpr float kDoubleClickSeconds = 0.3f;
    static constexpr int kMaxPointers = 8;

    UIEventSystem();
    ~UIEventSystem() override;
    UIEventSystem(const UIEventSystem&) = delete;
    UIEventSystem& operator=(const UIEventSystem&) = delete;

    // The event system of the running engine, or nullptr.
    static UIEventSystem* Current();

    // Whether a pointer (the mouse, or any touch) is over a raycast target of a canvas this frame; gameplay
    // uses it to ignore presses on the interface. False without an event system.
    static bool IsPointerOverUI();
    // The same for one pointer: -1 the mouse, otherwise a finger id.
    static bool IsPointerOverUI(int pointerId);

    // The topmost raycast target at a screen point (see the order above), or nullptr.
    GameObject* Raycast(Vector2 screenPoint) const;

    // The control that takes keys and typing; it is told ISelectHandler / IDeselectHandler.
    GameObject* selectedGameObject() const { return mSelected.get(); }
    void SetSelectedGameObject(GameObject* object);

    // An input field is being edited (back ends show the on-screen keyboard while this is true).
    bool wantsTextInput() const { return mTextInputOwners > 0; }
    void AddTextInputOwner() { ++mTextInputOwners; }
    void RemoveTextInputOwner() {
        if (mTextInputOwners > 0) --mTextInputOwners;
    }

    void BeginFrame() override;
    void OnSceneUnloading(Scene& scene) override;

private:
    static constexpr int kMaxHoverDepth = 32;

    struct Pointer {
        bool inUse = false;
        bool hasPosition = false;
        bool pressed = false;
        bool seenThisFrame = false;
        bool finished = false;  // a touch that ended: dropped at the start of the next frame
        bool overUI = false;
        PointerEventData data;
        Ref<GameObject> lastPress;  // for counting double clicks
        // The hovered object and its parents, nearest first: the objects that were told Enter.
        std::array<Ref<GameObject>, kMaxHoverDepth> hovered;
        int hoveredCount = 0;
    };

    Pointer* FindPointer(int id);
    Pointer* AcquirePointer(int id);
    void ProcessPointer(Pointer& p, Vector2 position, bool pressedThisFrame, bool releasedThisFrame,
                        float scrollDelta);
    void ProcessHover(Pointer& p, GameObject* target);
    void ProcessPress(Pointer& p, GameObject* hit);
    void ProcessDrag(Pointer& p);
    void ProcessRelease(Pointer& p, GameObject* hit);
    // Forgets a pointer; unless quietly, what it pressed and hovered is told it let go.
    void ReleasePointer(Pointer& p, bool quietly);

    std::array<Pointer, kMaxPointers> mPointers{};
    Ref<GameObject> mSelected;
    int mTextInputOwners = 0;
    bool mMouseSeen = false;
};

// Sending events by hand (controls and tests use these too).
namespace ExecuteEvents {
// Tells every active and enabled handler of the kind on this object; true if there was one.
bool Execute(GameObject* object, PointerEventKind kind, PointerEventData& data);
// The object itself or its nearest parent with a handler of the kind; nullptr if none.
GameObject* GetEventHandler(GameObject* object, PointerEventKind kind);
// Execute on GetEventHandler's object; returns that object or nullptr.
GameObject* ExecuteHierarchy(GameObject* object, PointerEventKind kind, PointerEventData& data);
}  // namespace ExecuteEvents

}  // namespace vt
