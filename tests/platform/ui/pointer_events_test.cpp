#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_raycaster.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "support/ui_test_support.h"

using uitest::UITest;
using J = std::vector<std::string>;

namespace {
// Records whether gameplay, in its Update, saw the press and whether the interface was under it.
struct GameplayProbe : vt::Behaviour<GameplayProbe> {
    int presses = 0;
    int pressesOverUI = 0;
    void Update() override {
        if (!vt::Input::GetMouseButtonDown(0)) return;
        ++presses;
        if (vt::UIEventSystem::IsPointerOverUI()) ++pressesOverUI;
    }
};
}  // namespace

class PointerEvents : public UITest {
protected:
    PointerEvents() {
        // Two overlapping images; "Upper" is drawn later, so it is on top where they overlap.
        lower = vt::CreateImage(root(), "Lower", {200, 200}, {-50, 0});
        upper = vt::CreateImage(root(), "Upper", {200, 200}, {50, 0});
        Log(lower->gameObject(), "lower");
        Log(upper->gameObject(), "upper");
    }
    vt::Image* lower = nullptr;
    vt::Image* upper = nullptr;
};

TEST_F(PointerEvents, TopmostTargetGetsThePressAndNothingBelowHearsOfIt) {
    Tap(At(0, 0));  // inside both
    EXPECT_EQ(journal, (J{"upper.Enter", "upper.Down", "upper.Up", "upper.Click"}));

    journal.clear();
    Tap(At(-120, 0));  // only the lower one
    EXPECT_EQ(journal, (J{"upper.Exit", "lower.Enter", "lower.Down", "lower.Up", "lower.Click"}));

    // Moved to the top of the siblings, the lower image is now drawn last and takes the overlap.
    journal.clear();
    lower->transform().SetAsLastSibling();
    Tap(At(0, 0));
    EXPECT_EQ(journal, (J{"lower.Down", "lower.Up", "lower.Click"}));

    // A graphic that is not a raycast target lets the pointer through to what is below it.
    journal.clear();
    lower->raycastTarget = false;
    Tap(At(0, 0));
    EXPECT_EQ(journal, (J{"lower.Exit", "upper.Enter", "upper.Down", "upper.Up", "upper.Click"}));
}

TEST_F(PointerEvents, NothingArrivesWhenTheCanvasCannotBeRaycast) {
    struct Case {
        const char* what;
        void (*off)(vt::Canvas&);
        void (*on)(vt::Canvas&);
    };
    const Case cases[] = {
        {"raycaster disabled",
         [](vt::Canvas& c) { c.GetComponent<vt::CanvasRaycaster>()->SetEnabled(false); },
         [](vt::Canvas& c) { c.GetComponent<vt::CanvasRaycaster>()->SetEnabled(true); }},
        {"canvas disabled", [](vt::Canvas& c) { c.SetEnabled(false); },
         [](vt::Canvas& c) { c.SetEnabled(true); }},
        {"canvas object inactive", [](vt::Canvas& c) { c.gameObject()->SetActive(false); },
         [](vt::Canvas& c) { c.gameObject()->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        c.off(*canvas);
        Tap(At(0, 0));
        EXPECT_TRUE(journal.empty());
        EXPECT_FALSE(vt::UIEventSystem::IsPointerOverUI());
        c.on(*canvas);
        Tap(At(0, 0));
        EXPECT_EQ(journal, (J{"upper.Enter", "upper.Down", "upper.Up", "upper.Click"}));
        Move(At(500, 300));  // away, so the next case starts outside
    }
}

TEST_F(PointerEvents, HigherSortingOrderCanvasTakesThePointerFirst) {
    vt::Canvas* popup = vt::CreateCanvas(engine.scene(), "Popup", 10);
    Log(vt::CreateImage(popup->transform(), "Dialog", {100, 100})->gameObject(), "dialog");
    canvas->SetSortingOrder(20);
    Tap(At(0, 0));
    EXPECT_EQ(journal, (J{"upper.Enter", "upper.Down", "upper.Up", "upper.Click"}));
    journal.clear();
    canvas->SetSortingOrder(0);
    Tap(At(0, 0));
    EXPECT_EQ(journal, (J{"upper.Exit", "dialog.Enter", "dialog.Down", "dialog.Up", "dialog.Click"}));
    // Where the popup has nothing, the canvas below still gets the pointer.
    journal.clear();
    Tap(At(-120, 0));
    EXPECT_EQ(journal, (J{"dialog.Exit", "lower.Enter", "lower.Down", "lower.Up", "lower.Click"}));
}

TEST_F(PointerEvents, EnterAndExitFollowTheHoveredObjectAndSpareCommonParents) {
    vt::Image* child = vt::CreateImage(upper->transform(), "Child", {40, 40}, {50, 0});
    Log(child->gameObject(), "child");
    Move(At(0, 0));
    EXPECT_EQ(journal, (J{"upper.Enter"}));
    journal.clear();
    Move(At(100, 0));  // onto the child: the parent is still entered
    EXPECT_EQ(journal, (J{"child.Enter"}));
    journal.clear();
    Move(At(-120, 0));  // onto the lower image: both leave
    EXPECT_EQ(journal, (J{"child.Exit", "upper.Exit", "lower.Enter"}));
    journal.clear();
    Move(At(-400, 0));  // onto nothing
    EXPECT_EQ(journal, (J{"lower.Exit"}));
    // Deactivating the hovered object takes it out of the raycast: the pointer leaves it.
    Move(At(0, 0));
    journal.clear();
    upper->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(journal, (J{"lower.Enter"}));
}

TEST_F(PointerEvents, ClickNeedsDownAndUpOnTheSameObject) {
    vt::Button* left = vt::CreateButton(root(), "Left", "L", {100, 50}, {-300, 200});
    vt::Button* right = vt::CreateButton(root(), "Right", "R", {100, 50}, {-100, 200});
    int leftClicks = 0, rightClicks = 0;
    left->onClick.Add([&] { ++leftClicks; });
    right->onClick.Add([&] { ++rightClicks; });

    Down(At(-300, 200));
    EXPECT_EQ(left->currentState(), vt::SelectionState::Pressed);
    Up(At(-100, 200));
    EXPECT_EQ(leftClicks + rightClicks, 0);
    EXPECT_FALSE(left->isPointerDown());  // the release went to the button that was pressed

    // A press that wanders off and comes back before the release still clicks.
    Down(At(-300, 200));
    Move(At(-295, 200));
    Move(At(-300, 205));
    Up(At(-300, 200));
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);
}

TEST_F(PointerEvents, DragStartsPastTheThresholdAndStaysWithThePressedObject) {
    Down(At(100, 0));
    Move(At(105, 0));  // under the threshold
    EXPECT_EQ(journal, (J{"upper.Enter", "upper.Down"}));
    journal.clear();
    Move(At(115, 0));
    EXPECT_EQ(journal, (J{"upper.BeginDrag", "upper.Drag"}));
    journal.clear();
    Move(At(-400, 0));  // far off every target: the drag stays with the object
    Up(At(-400, 0));
    EXPECT_EQ(journal,
              (J{"upper.Exit", "upper.Drag", "upper.Up", "upper.EndDrag"}));  // no click after a drag
}

TEST_F(PointerEvents, DraggingAParentReleasesAButtonUnderThePointer) {
    // A button inside a draggable panel (a list): dragging over the button drags the panel, not clicks.
    vt::Image* panel = vt::CreateImage(root(), "Panel", {400, 300}, {0, 200});
    Log(panel->gameObject(), "panel");
    vt::Button* button = vt::CreateButton(panel->transform(), "Button", "OK", {100, 50});
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    Drag(At(0, 200), At(60, 200));
    EXPECT_EQ(clicks, 0);
    // The first 12-unit step is past the threshold: the drag begins there and every step is a drag.
    EXPECT_EQ(journal, (J{"panel.Enter", "panel.BeginDrag", "panel.Drag", "panel.Drag", "panel.Drag",
                          "panel.Drag", "panel.Drag", "panel.EndDrag"}));
    EXPECT_EQ(button->currentState(), vt::SelectionState::Normal);

    Tap(At(0, 200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, DisabledComponentsReceiveNothingAndTheEventGoesToTheParent) {
    vt::Button* button = vt::CreateButton(upper->transform(), "Button", "OK", {100, 50});
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Tap(At(50, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(journal, (J{"upper.Enter"}));  // the button took the press

    journal.clear();
    button->SetEnabled(false);
    Tap(At(50, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(journal, (J{"upper.Down", "upper.Up", "upper.Click"}));

    // Not interactable: the button is still the handler, but it does nothing.
    journal.clear();
    button->SetEnabled(true);
    button->SetInteractable(false);
    Tap(At(50, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerEvents, CanvasGroupsAndMasksShapeWhatThePointerReaches) {
    auto* group = upper->gameObject()->AddComponent<vt::CanvasGroup>();
    group->blocksRaycasts = false;
    Tap(At(0, 0));
    EXPECT_EQ(journal, (J{"lower.Enter", "lower.Down", "lower.Up", "lower.Click"}));
    group->blocksRaycasts = true;

    // Inside a mask only the part within the mask's rect can be hit.
    journal.clear();
    auto* viewport = vt::CreateRect(root(), "Viewport", {100, 100}, {300, 0});
    viewport->gameObject()->AddComponent<vt::RectMask>();
    Log(vt::CreateImage(viewport->transform(), "Wide", {300, 50})->gameObject(), "wide");
    Tap(At(340, 0));
    Tap(At(400, 0));  // the image reaches here, the mask does not
    EXPECT_EQ(journal, (J{"lower.Exit", "wide.Enter", "wide.Down", "wide.Up", "wide.Click", "wide.Exit"}));
}

TEST_F(PointerEvents, GameplaySeesWhetherThePressLandedOnTheInterface) {
    auto* probe = engine.scene().CreateGameObject("Bow")->AddComponent<GameplayProbe>();
    Step();
    Tap(At(0, 0));
    Tap(At(-500, 300));
    EXPECT_EQ(probe->presses, 2);
    EXPECT_EQ(probe->pressesOverUI, 1);
    EXPECT_EQ(events->Raycast(At(0, 0)), upper->gameObject());
    EXPECT_EQ(events->Raycast(At(-500, 300)), nullptr);
}

TEST_F(PointerEvents, TouchesArePointersOfTheirOwn) {
    // Two fingers on the two images at once; each clicks its own, and a lifted finger leaves.
    vt::Input::InjectTouchDown(0, At(-120, 0));
    vt::Input::InjectTouchDown(1, At(120, 0));
    Step();
    EXPECT_EQ(journal, (J{"lower.Enter", "lower.Down", "upper.Enter", "upper.Down"}));
    EXPECT_TRUE(vt::UIEventSystem::IsPointerOverUI(1));
    journal.clear();
    vt::Input::InjectTouchUp(1, At(120, 0));
    Step();
    EXPECT_EQ(journal, (J{"upper.Up", "upper.Click", "upper.Exit"}));
    journal.clear();
    vt::Input::InjectTouchUp(0, At(-120, 0));
    Step();
    EXPECT_EQ(journal, (J{"lower.Up", "lower.Click", "lower.Exit"}));
    Step();
    EXPECT_FALSE(vt::UIEventSystem::IsPointerOverUI());
    // A tap within one frame still clicks.
    journal.clear();
    vt::Input::InjectTouchDown(3, At(120, 0));
    vt::Input::InjectTouchUp(3, At(120, 0));
    Step();
    EXPECT_EQ(journal, (J{"upper.Enter", "upper.Down", "upper.Up", "upper.Click", "upper.Exit"}));
}

TEST_F(PointerEvents, EventTriggerTakesOnlyTheKindsItListensFor) {
    // A trigger on the upper image listening only for clicks: its drags go on to the parent panel.
    vt::GameObject* panel = vt::CreateImage(root(), "Panel", {600, 400})->gameObject();
    panel->transform().SetAsFirstSibling();
    upper->transform().SetParent(&panel->transform(), false);
    Log(panel, "panel");
    upper->gameObject()->GetComponent<uitest::PointerLog>()->SetEnabled(false);
    auto* trigger = upper->gameObject()->AddComponent<vt::EventTrigger>();
    int clicks = 0, enters = 0;
    trigger->onPointerClick.Add([&](const vt::PointerEventData&) { ++clicks; });
    trigger->onPointerEnter.Add([&](const vt::PointerEventData& e) {
        ++enters;
        EXPECT_EQ(e.pointerEnter.get(), upper->gameObject());
    });

    Tap(At(100, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(enters, 1);
    journal.clear();
    Drag(At(100, 0), At(100, 60));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(journal.front(), "panel.BeginDrag");
    EXPECT_EQ(journal.back(), "panel.EndDrag");
}
