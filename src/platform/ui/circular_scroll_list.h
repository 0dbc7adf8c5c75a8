// A scrolling list that goes round: after the last content comes the first again. It shows any number of
// contents with a fixed set of boxes made from a template, handing each box a new content as it scrolls
// into view.
//
//   class LevelPages : public vt::CircularListContent {
//       int GetItemCount() const override { return 50; }
//       void FillBox(vt::GameObject& box, int index) override { ...show page index in box... }
//   };
//   list->boxTemplate = pageTemplate;  list->SetContent(&pages);
//
// The list's object is the viewport: it clips its boxes (it adds a RectMask) and catches drags between
// them (it adds a transparent Image when it has no graphic). Content index i sits at i * pitch along the
// axis (pitch = box length + spacing), left to right or top to bottom; scrollPosition is the content
// position at the viewport's centre. The player drags the list (it follows the pointer), flings it (it
// keeps the release speed and slows down by decelerationRate), and when it comes to rest it glides to the
// nearest box (snap). The mouse wheel moves it by one box. Without circular, it stops at both ends.
//
// A box is told its content (CircularListContent::FillBox) whenever it is given one: on the first layout,
// when scrolling brings it a different content, and for every box on Refresh() (after the data changed).
// The content may be a ListBank (platform/ui/list_bank.h), which hands each box's ListBox a content object
// and asks the list to refresh when its contents change.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/not_copied.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace vt {

// What a circular list shows: how many contents there are and how a box shows one of them.
class CircularListContent {
public:
    virtual ~CircularListContent() = default;
    virtual int GetItemCount() const = 0;
    virtual void FillBox(GameObject& box, int index) = 0;
};

class CircularScrollList : public Behaviour<CircularScrollList>,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IScrollHandler {
public:
    // The box every box is copied from (an object template's root, or an inactive object in the scene).
    Ref<GameObject> boxTemplate;
    RectAxis axis = RectAxis::Horizontal;
    float spacing = 20.0f;
    // Boxes to make; 0: enough to cover the viewport with one to spare on each side.
    int boxCount = 0;
    bool circular = true;
    bool inertia = true;
    // The share of the fling speed left after one second.
    float decelerationRate = 0.135f;
    bool snap = true;
    // How fast the list glides onto the nearest box: the remaining distance shrinks by e each 1/snapSpeed s.
    float snapSpeed = 12.0f;
    // Told the content index at the centre whenever it changes.
    Event<int> onSelectedIndexChanged;

    // The content is set at run time (a copy of the list starts without one); a content that is a scene
    // object or component is forgotten when it is destroyed.
    void SetContent(CircularListContent* content);
    // The data changed (also the number of contents): every box is told its content again.
    void Refresh();

    int itemCount() const;
    // The content index at the viewport's centre (-1 without contents).
    int selectedIndex() const;
    float pitch() const;
    float scrollPosition() const { return static_cast<float>(mScroll); }
    void SetScrollPosition(float position);
    // Brings a content to the centre, gliding there (animate) or at once.
    void ScrollTo(int index, bool animate = true);
    // Moves this many boxes on (negative: back), from the box the list rests on or is gliding to; what
    // the mouse wheel and step buttons do.
    void ScrollBy(int boxes, bool animate = true);
    float velocity() const { return mRun->velocity; }
    bool isDragging() const { return mRun->dragging; }
    bool isMoving() const;

    // The boxes, in the order they were made, and the content each shows (-1: none, hidden).
    int boxCountInUse() const { return static_cast<int>(mBoxes->size()); }
    GameObject* GetBox(int i) const;
    int BoxContentIndex(int i) const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Box {
        Ref<GameObject> object;
        Ref<RectTransform> rect;
        long long slot = 0;  // position index along the axis, before wrapping
        int content = -1;
        bool placed = false;
    };
    struct Run {
        CircularListContent* content = nullptr;
        ObjectId contentAlive;
        bool dragging = false;
        bool snapping = false;
        float velocity = 0.0f;
        double previousScroll = 0.0;
        double snapTarget = 0.0;
        int lastSelected = -2;  // -2: not laid out yet
    };

    CircularListContent* Content() const;
    void EnsureBoxes();
    void Layout(bool refill);
    float ViewportLength();
    float BoxLength() const;
    float ScreenToLocalAlongAxis(Vector2 screenDelta) const;
    double ClampScroll(double s) const;
    double NearestSnap(double s) const;
    void MoveTo(double position);
    void ScrollToSlot(double slot, bool animate);

    // Kept in double so that a list scrolled round for a long time stays exact.
    double mScroll = 0.0;
    NotCopied<std::vector<Box>> mBoxes;
    NotCopied<Run> mRun;
};

}  // namespace vt
