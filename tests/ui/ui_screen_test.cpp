/*
 * Plays pointer input against a dialog screen nested in an outer one and checks which screens hear
 * a click, and how state and visibility decide whether input arrives at all. Each recording screen
 * writes what reaches it into a shared journal, so the journal's order is the order of delivery. A
 * button's own state blocks just that button, whereas a screen's state blocks everything inside it
 * and leaves the items' states alone. Screens collect their items in the first frame, so tests
 * Step once before they tap or hide anything. The last tests cover toggles, a button with no
 * background, and the entries of a menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/ui_test_fixture.h"
#include "ui/ui_button.h"
#include "ui/ui_menu.h"
#include "ui/ui_toggle_button.h"

using uitest::RecordingScreen;
using vantrel::State;
using vantrel::UIButton;
using vantrel::UIItem;
using Journal = std::vector<std::string>;

// The fixture's canvas is the outer screen; a dialog screen inside it holds one button with a caption.
class UIScreenTest : public uitest::GameUITest {
protected:
    // The caption is as large as the button's image and lies on top of it, so a tap at the centre
    // lands on the caption and has to travel up to the button. Both colours set here differ from
    // plain white, which lets the hover test tell the looks apart.
    UIScreenTest() {
        outer = Screen(canvas->gameObject(), "Outer");
        dialog = Screen(vt::CreateRect(root(), "Dialog", {600, 400})->gameObject(), "Dialog");
        vt::Image* image = vt::CreateImage(dialog->transform(), "BtnOk", {200, 80});
        background = image;
        caption = vt::CreateText(image->transform(), "Caption", "OK", {200, 80});
        button = image->gameObject()->AddComponent<UIButton>();
        button->_Text = caption;
        button->_State = State::INTERACTIVE;
        button->_NormalColor = vt::Color::Hex(0x2080FF);
        button->_HoverTextColor = vt::Color::Hex(0xFFD000);
    }
    // Input counts as on while the canvas has a raycaster; the outer screen takes it away to block
    // the pointer.
    bool InputOn() const { return canvas->raycaster() != nullptr; }

    RecordingScreen* outer = nullptr;
    RecordingScreen* dialog = nullptr;
    vt::Image* background = nullptr;
    vt::Text* caption = nullptr;
    UIButton* button = nullptr;
};

// One tap is reported by both screens, the inner dialog before the outer one that contains it.
TEST_F(UIScreenTest, ClickReachesEveryEnclosingScreenNearestFirst) {
    Step();
    Tap(At(0, 0));  // on the caption: the click goes up to the button
    EXPECT_EQ(journal, (Journal{"Dialog:BtnOk", "Outer:BtnOk"}));
}

TEST_F(UIScreenTest, AButtonThatIsNotInteractiveReachesNoScreenAndKeepsItsLook) {
    for (State state : {State::NON_INTERACTIVE, State::DISABLED}) {
        SCOPED_TRACE(static_cast<int>(state));
        journal.clear();
        Step();
        button->pState(state);
        // The colours are taken after the state change, so the checks below compare against the
        // look of that state and not the normal one.
        const vt::Color tint = background->color;
        const vt::Color text = caption->color;
        EXPECT_FALSE(background->raycastTarget);
        EXPECT_FALSE(caption->raycastTarget);

        Tap(At(0, 0));
        // Calling the handlers directly goes past the raycast, so the button itself has to refuse
        // them by its state. A null event is enough for that.
        button->OnPointerClick(nullptr);
        button->OnPointerEnter(nullptr);
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(background->color, tint);
        EXPECT_EQ(caption->color, text);
        // Back to INTERACTIVE, so the second state is also entered from a working button.
        button->pState(State::INTERACTIVE);
    }
}

TEST_F(UIScreenTest, HoverShowsTheHoverLookAndHidingDropsIt) {
    Step();
    EXPECT_EQ(background->color, button->_NormalColor);
    Move(At(0, 0));
    EXPECT_EQ(background->color, button->_HoverColor);
    EXPECT_EQ(caption->color, button->_HoverTextColor);
    // 500 units to the side is outside both the 200-wide button and the 600-wide dialog, so the
    // pointer leaves the button.
    Move(At(500, 0));
    EXPECT_EQ(background->color, button->_NormalColor);
    EXPECT_EQ(caption->color, button->_NormalTextColor);

    // Hidden while hovered: it comes back in the normal look.
    Move(At(0, 0));
    // The pointer has not moved off and no frame runs in between, so hiding must restore both
    // colours by itself.
    button->SetVisibility(false);
    EXPECT_EQ(background->color, button->_NormalColor);
    EXPECT_EQ(caption->color, button->_NormalTextColor);
}

TEST_F(UIScreenTest, ScreenInputFollowsVisibilityThenState) {
    Step();
    // Shown while NON_INTERACTIVE: input is on.
    EXPECT_EQ(outer->pState(), State::NON_INTERACTIVE);
    EXPECT_TRUE(InputOn());

    // Hiding the outer screen switches off its canvas and its raycaster, and reaches through the
    // dialog to the button inside.
    outer->SetVisibility(false);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FALSE(InputOn());
    EXPECT_FALSE(button->_Visible);  // cascaded
    Tap(At(0, 0));
    EXPECT_TRUE(journal.empty());

    outer->SetVisibility(true);
    EXPECT_TRUE(InputOn());
    outer->pState(State::NON_INTERACTIVE);  // the state it has: nothing changes
    EXPECT_TRUE(InputOn());

    // DISABLED blocks the whole screen without touching the items' looks.
    const vt::Color tint = background->color;
    outer->pState(State::DISABLED);
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(background->color, tint);
    // This is the difference from disabling the button itself, which would turn its raycastTarget
    // off; here only the screen's input is gone.
    EXPECT_TRUE(background->raycastTarget);
    EXPECT_EQ(button->pState(), State::INTERACTIVE);
    Tap(At(0, 0));
    EXPECT_TRUE(journal.empty());

    outer->pState(State::INTERACTIVE);
    Tap(At(0, 0));
    EXPECT_EQ(journal, (Journal{"Dialog:BtnOk", "Outer:BtnOk"}));
}

// The dialog draws into the outer screen's canvas and has no raycaster of its own: its state alone decides
// whether the pointer reaches it and what is inside it.
TEST_F(UIScreenTest, ADisabledScreenOnASharedCanvasTakesNoPointerInput) {
    dialog->_State = State::INTERACTIVE;
    Step();
    // The shared canvas still takes input, so the silence after the next line can come only from
    // the dialog's own state.
    ASSERT_TRUE(InputOn());
    dialog->pState(State::DISABLED);
    Tap(At(0, 0));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(button->pState(), State::INTERACTIVE) << "its items keep their own states";

    dialog->pState(State::INTERACTIVE);
    Tap(At(0, 0));
    EXPECT_EQ(journal, (Journal{"Dialog:BtnOk", "Outer:BtnOk"}));

    // Hidden and shown again while NON_INTERACTIVE: showing turns its input back on.
    journal.clear();
    // The state really changes here, from INTERACTIVE, so the tap below proves that showing the
    // screen restores its input even though the state is not INTERACTIVE.
    dialog->pState(State::NON_INTERACTIVE);
    dialog->SetVisibility(false);
    dialog->SetVisibility(true);
    Tap(At(0, 0));
    EXPECT_EQ(journal, (Journal{"Dialog:BtnOk", "Outer:BtnOk"}));
}

TEST_F(UIScreenTest, HidingAnItemHidesItsPartsAndTheActiveItemsBelowIt) {
    // The badge sits below the button's image and carries an item of its own, so hiding has to
    // pass from one item to the next and not just switch off the button's own parts.
    vt::Image* badge = vt::CreateImage(background->transform(), "Badge", {20, 20});
    auto* badgeItem = badge->gameObject()->AddComponent<UIItem>();
    Step();

    button->SetVisibility(false);
    EXPECT_FALSE(background->enabled());
    EXPECT_FALSE(caption->enabled());
    EXPECT_FALSE(badgeItem->_Visible);
    EXPECT_FALSE(badge->enabled());
    Tap(At(0, 0));
    EXPECT_TRUE(journal.empty());

    button->SetVisibility(true);
    EXPECT_TRUE(background->enabled());
    EXPECT_TRUE(badge->enabled());
}

// A screen gathers its items once, in its first frame, and takes only the active ones. An item
// activated later still delivers to its screens but is not hidden with them.
TEST_F(UIScreenTest, AnElementInactiveAtTheScreensFirstFrameDoesNotFollowIt) {
    auto* late = Element<UIItem>(dialog->transform(), "Late");
    late->gameObject()->SetActive(false);
    Step();
    late->gameObject()->SetActive(true);
    Step();

    // The button alone was gathered, although the late item is active by now.
    ASSERT_EQ(dialog->mChildUIItem.size(), 1u);
    EXPECT_EQ(dialog->mChildUIItem[0].get(), button);
    dialog->SetVisibility(false);
    EXPECT_FALSE(button->_Visible);
    EXPECT_TRUE(late->_Visible);
    // The late item still knows its screens.
    EXPECT_EQ(late->mParentUI.size(), 2u);
}

// A toggle's click is recorded with a "toggle" prefix, nearest screen first like a button's. The
// toggle starts on, so one tap leaves it off.
TEST_F(UIScreenTest, ToggleClickReachesTheScreensAndFlipsTheToggle) {
    vt::Toggle* toggle = vt::CreateToggle(dialog->transform(), "TglSound", {60, 60}, {0, 150});
    auto* item = toggle->gameObject()->AddComponent<vantrel::UIToggleButton>();
    item->_State = State::INTERACTIVE;
    Step();
    EXPECT_EQ(item->pToggle(), toggle);
    Tap(At(0, 150));
    EXPECT_EQ(journal, (Journal{"Dialog:toggle TglSound", "Outer:toggle TglSound"}));
    EXPECT_FALSE(toggle->isOn());

    journal.clear();
    item->pState(State::DISABLED);
    // As with the button, a direct call skips the raycast and has to be stopped by the item's
    // DISABLED state.
    item->OnPointerClick(nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(UIScreenTest, AButtonWithoutABackgroundLogsItsNameAndCarriesOn) {
    // The capture starts before the button exists, so a message logged on creation or in the first
    // frame is caught either way.
    vt::LogCapture log;
    auto* bare = Element<UIButton>(dialog->transform(), "BtnBare");
    bare->_State = State::INTERACTIVE;
    Step();
    EXPECT_TRUE(log.Contains(vt::LogLevel::Info, "BtnBare"));
    EXPECT_EQ(bare->pState(), State::INTERACTIVE);
}

TEST_F(UIScreenTest, MenuAddsFindsRemovesAndClearsEntries) {
    vt::ObjectTemplate entry("Entry");
    auto* templateItem = entry.root().AddComponent<UIItem>();
    // The data put on the template must turn up on each copy; it is read back from the second
    // entry below.
    templateItem->pData(42);
    vt::GameObject* content = vt::CreateRect(root(), "Content")->gameObject();
    auto* menu = Element<vantrel::UIMenu>(root(), "Menu");
    menu->m_Template = templateItem;
    menu->m_Content = content;
    Step();
    // An empty list gives null for index 0 instead of reading past its end.
    EXPECT_EQ(menu->FindItem(0), nullptr);

    UIItem* first = menu->AddItem("ignored");
    UIItem* second = menu->AddItem("ignored");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, templateItem);
    EXPECT_EQ(first->gameObject()->name, "Entry(Clone)");
    EXPECT_EQ(first->gameObject()->parentObject(), content);
    EXPECT_EQ(std::any_cast<int>(second->pData()), 42);
    EXPECT_EQ(second->onVisibilityChange.Count(), 1);  // a copy listens to its own events
    // With two entries the valid indexes are 0 and 1, so -1 and 2 are the nearest misses on either
    // side.
    for (int index : {-1, 2}) EXPECT_EQ(menu->FindItem(index), nullptr) << index;
    EXPECT_EQ(menu->FindItem(1), second);

    // These references turn false once their object is destroyed, which the raw pointers could not
    // show.
    const vt::Ref<UIItem> kept(first), destroyed(second);
    // The second argument decides whether the object is destroyed too. With false the entry only
    // leaves the list, and the one after it moves down to index 0.
    menu->RemoveItem(first, false);
    EXPECT_EQ(menu->FindItem(0), second);
    EXPECT_EQ(menu->mMenuVisibleItemList.size(), 1u);
    Step();
    EXPECT_TRUE(kept) << "taken out of the list, not destroyed";
    // The list shrinks at once, but the object is checked only after a Step, because destruction
    // takes effect at the end of the frame.
    menu->RemoveItem(second, true);
    EXPECT_TRUE(menu->mMenuVisibleItemList.empty());
    Step();
    EXPECT_FALSE(destroyed);

    // A child that never came from AddItem: Clear empties the whole content object, not just the
    // entries in its list.
    vt::CreateRect(content->transform(), "NotAnEntry");
    menu->Clear();
    EXPECT_TRUE(menu->mMenuVisibleItemList.empty());
    Step();
    EXPECT_TRUE(content->children().empty());
}
