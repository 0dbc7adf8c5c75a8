#include "platform/ui/circular_scroll_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/list_bank.h"
#include "platform/ui/text.h"
#include "support/ui_test_support.h"

using uitest::UITest;

namespace {
// Fifty pages; each fill writes the index into the box's label and is recorded.
struct Pages final : vt::CircularListContent {
    int count = 50;
    std::vector<std::pair<std::string, int>> fills;
    int clicks = 0;
    int GetItemCount() const override { return count; }
    void FillBox(vt::GameObject& box, int index) override {
        fills.emplace_back(box.name, index);
        box.GetComponentInChildren<vt::Text>()->text = std::to_string(index);
    }
};
}  // namespace

// A 600 x 200 viewport at the canvas centre; boxes 180 wide, 20 apart: one box every 200 units, so five
// boxes (the visible three and one to spare at each end) show any number of pages.
class CircularList : public UITest {
protected:
    CircularList() : tpl("Page") {
        auto* rt = tpl.root().AddComponent<vt::RectTransform>();
        rt->SetSizeDelta({180, 180});
        tpl.root().AddComponent<vt::Image>();
        tpl.root().AddComponent<vt::Button>();
        vt::GameObject* label = tpl.root().CreateChild("Label");
        label->AddComponent<vt::RectTransform>();
        label->AddComponent<vt::Text>()->raycastTarget = false;

        vt::RectTransform* viewport = vt::CreateRect(root(), "List", {600, 200});
        list = viewport->gameObject()->AddComponent<vt::CircularScrollList>();
        list->boxTemplate = &tpl.root();
        list->spacing = 20;
        list->onSelectedIndexChanged.Add([this](int i) { selections.push_back(i); });
        list->SetContent(&pages);
    }

    // The content shown by the box whose centre is at this x offset from the viewport's centre, or -1.
    int ContentAt(float x) {
        for (int i = 0; i < list->boxCountInUse(); ++i) {
            vt::GameObject* box = list->GetBox(i);
            if (!box->activeSelf()) continue;
            if (std::fabs(vt::RectTransform::Of(box)->screenRect().center().x - (640 + x)) < 0.5f)
                return list->BoxContentIndex(i);
        }
        return -1;
    }
    void Settle() { engine.Advance(5.0f); }

    vt::ObjectTemplate tpl;
    Pages pages;
    vt::CircularScrollList* list = nullptr;
    std::vector<int> selections;
};

TEST_F(CircularList, RecyclesAFixedSetOfBoxesAndTellsEachItsContent) {
    ASSERT_EQ(list->boxCountInUse(), 5);
    // First layout: every box is told its content once.
    EXPECT_EQ(pages.fills.size(), 5u);
    EXPECT_EQ(ContentAt(-200), 49);
    EXPECT_EQ(ContentAt(0), 0);
    EXPECT_EQ(ContentAt(200), 1);
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_EQ(list->GetBox(1)->GetComponentInChildren<vt::Text>()->text,
              std::to_string(list->BoxContentIndex(1)));

    // One box further: only the box that went out at one end and came back at the other is told anything.
    pages.fills.clear();
    size_t objects = engine.scene().ObjectCount();
    list->SetScrollPosition(200);
    ASSERT_EQ(pages.fills.size(), 1u);
    EXPECT_EQ(pages.fills[0].second, 4);
    EXPECT_EQ(ContentAt(0), 1);

    // Far along, the same boxes show the pages there.
    list->SetScrollPosition(200 * 37);
    EXPECT_EQ(list->boxCountInUse(), 5);
    EXPECT_EQ(engine.scene().ObjectCount(), objects);
    EXPECT_EQ(ContentAt(-200), 36);
    EXPECT_EQ(ContentAt(0), 37);
    EXPECT_EQ(ContentAt(200), 38);
    EXPECT_EQ(selections, (std::vector<int>{1, 37}));

    // New data: every box is told again.
    pages.fills.clear();
    pages.count = 3;
    list->Refresh();
    EXPECT_EQ(pages.fills.size(), 5u);
    EXPECT_EQ(ContentAt(0), 37 % 3);
}

TEST_F(CircularList, WrapsAroundBothWays) {
    list->SetScrollPosition(-200);
    EXPECT_EQ(list->selectedIndex(), 49);
    EXPECT_EQ(ContentAt(-200), 48);
    EXPECT_EQ(ContentAt(200), 0);

    // ScrollTo takes the short way round: from 49, page 1 is two boxes on, not 48 back.
    list->ScrollTo(1, false);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 200);
    list->ScrollTo(48);
    Settle();
    EXPECT_FLOAT_EQ(list->scrollPosition(), -400);
    EXPECT_EQ(ContentAt(0), 48);

    // Without wrapping the list stops at its ends and shows nothing beyond them.
    list->circular = false;
    list->SetScrollPosition(-1000);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(ContentAt(-200), -1);
    list->SetScrollPosition(1e6f);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 49 * 200);
    EXPECT_EQ(ContentAt(200), -1);
}

TEST_F(CircularList, DragFollowsThePointerAndSnapsToTheNearestBox) {
    int clicks = 0;
    for (int i = 0; i < list->boxCountInUse(); ++i)
        list->GetBox(i)->GetComponent<vt::Button>()->onClick.Add([&] { ++clicks; });

    // Dragged 330 units to the left and held still before letting go: pages come in from the right.
    Drag(At(0, 0), At(-330, 0), 6, false);
    EXPECT_TRUE(list->isDragging());
    EXPECT_FLOAT_EQ(list->scrollPosition(), 330);
    Step(60);
    Up(At(-330, 0));
    Settle();
    EXPECT_FALSE(list->isMoving());
    EXPECT_FLOAT_EQ(list->scrollPosition(), 400);
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(ContentAt(0), 2);
    EXPECT_EQ(clicks, 0);  // a drag is not a click on the box it started on

    // A tap on a box still reaches its button.
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);

    // Dragged to the right, with a drag that crosses the first page: it wraps to the last ones.
    Drag(At(0, 0), At(610, 0), 6, false);
    Step(60);
    Up(At(610, 0));
    Settle();
    EXPECT_FLOAT_EQ(list->scrollPosition(), -200);
    EXPECT_EQ(ContentAt(0), 49);
}

TEST_F(CircularList, FlingKeepsGoingSlowsDownAndStopsOnABox) {
    Drag(At(0, 0), At(-300, 0), 3);  // 100 units a frame, let go at once
    float released = list->scrollPosition();
    ASSERT_GT(list->velocity(), 1000);
    Step(10);
    float coasting = list->scrollPosition();
    EXPECT_GT(coasting, released);
    Step(10);
    float slower = list->scrollPosition() - coasting;
    EXPECT_LT(slower, coasting - released);  // it decelerates
    Settle();
    EXPECT_FALSE(list->isMoving());
    float stop = list->scrollPosition();
    EXPECT_GT(stop, coasting);
    EXPECT_FLOAT_EQ(std::fmod(stop, 200.0f), 0.0f);
    EXPECT_EQ(ContentAt(0), static_cast<int>(stop / 200) % 50);
    EXPECT_EQ(selections.back(), list->selectedIndex());

    // Without inertia the list stops where it was let go (and then snaps to the nearest box).
    list->inertia = false;
    Drag(At(0, 0), At(-260, 0), 3);
    Settle();
    EXPECT_FLOAT_EQ(list->scrollPosition(), stop + 200);
}

TEST_F(CircularList, VerticalListRunsTopDownAndTheWheelStepsOneBox) {
    vt::RectTransform* column = vt::CreateRect(root(), "Column", {200, 600}, {400, 0});
    auto* vertical = column->gameObject()->AddComponent<vt::CircularScrollList>();
    vertical->axis = vt::RectAxis::Vertical;
    vertical->boxTemplate = &tpl.root();
    vertical->spacing = 20;
    Pages more;
    vertical->SetContent(&more);
    auto contentAtY = [&](float y) {
        for (int i = 0; i < vertical->boxCountInUse(); ++i) {
            vt::Rect r = vt::RectTransform::Of(vertical->GetBox(i))->screenRect();
            if (vertical->GetBox(i)->activeSelf() && std::fabs(r.center().y - (360 + y)) < 0.5f)
                return vertical->BoxContentIndex(i);
        }
        return -1;
    };
    EXPECT_EQ(contentAtY(200), 49);  // the previous page is above
    EXPECT_EQ(contentAtY(-200), 1);

    // Dragged up by one box: the next page comes to the centre.
    Drag(At(400, 0), At(400, 200), 4, false);
    Step(60);
    Up(At(400, 200));
    Settle();
    EXPECT_EQ(vertical->selectedIndex(), 1);
    EXPECT_EQ(contentAtY(0), 1);

    // Each notch of the wheel over the list glides one box; towards the player is further down the list.
    Move(At(400, 0));
    vt::Input::InjectScroll(-1);
    Step();
    vt::Input::InjectScroll(-1);
    Step();
    Settle();
    EXPECT_EQ(vertical->selectedIndex(), 3);
}

namespace {
// A bank of numbers handed out through one reused carrier, and a box that shows the number it is given.
struct NumberContent final : vt::ListContent {
    int value = 0;
};
class Numbers : public vt::Behaviour<Numbers, vt::ListBank> {
public:
    std::vector<int> values;
    NumberContent carrier;
    int GetContentCount() const override { return static_cast<int>(values.size()); }
    vt::ListContent* GetListContent(int index) override {
        carrier.value = values[static_cast<size_t>(index)];
        return &carrier;
    }
};
class NumberBox : public vt::Behaviour<NumberBox, vt::ListBox> {
public:
    int shown = -1;
    void UpdateDisplayContent(vt::ListContent& content) override {
        vt::ListBox::UpdateDisplayContent(content);
        shown = static_cast<NumberContent&>(content).value;
    }
};
}  // namespace

TEST_F(CircularList, ABankHandsEachBoxItsContentAndRedrawsTheListWhenItChanges) {
    vt::ObjectTemplate card("Card");
    card.root().AddComponent<vt::RectTransform>()->SetSizeDelta({180, 180});
    card.root().AddComponent<NumberBox>();
    vt::RectTransform* viewport = vt::CreateRect(root(), "Numbers", {600, 200}, {0, -250});
    auto* numbers = viewport->gameObject()->AddComponent<vt::CircularScrollList>();
    numbers->boxTemplate = &card.root();
    auto* bank = viewport->gameObject()->AddComponent<Numbers>();
    bank->values = {10, 11, 12};
    numbers->SetContent(bank);
    Step();
    const auto everyBoxShowsItsContent = [&] {
        for (int i = 0; i < numbers->boxCountInUse(); ++i) {
            if (!numbers->GetBox(i)->activeSelf()) continue;
            const NumberBox* box = numbers->GetBox(i)->GetComponent<NumberBox>();
            EXPECT_EQ(box->contentIndex(), numbers->BoxContentIndex(i));
            EXPECT_EQ(box->shown, bank->values[static_cast<size_t>(box->contentIndex())]);
        }
    };
    everyBoxShowsItsContent();
    numbers->ScrollBy(4, false);
    EXPECT_EQ(numbers->selectedIndex(), 1);
    everyBoxShowsItsContent();

    // New data, and a different number of contents: the bank says so and every box is drawn again.
    bank->values = {20, 21, 22, 23, 24};
    bank->NotifyContentChanged();
    EXPECT_EQ(numbers->itemCount(), 5);
    everyBoxShowsItsContent();
}
