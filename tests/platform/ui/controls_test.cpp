/*
 * Drives buttons, sliders, toggles and input fields with simulated pointer, key and text input,
 * then compares their state, their visible parts and the notifications they sent. Pointer
 * positions are given through At as offsets from the canvas centre. Listeners append to vectors or
 * counters, so the tests check how often a control reports as well as what it reports. Steps
 * within a test build on one another: pointer position, focus, values and recorded notifications
 * carry over from one to the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/ui_test_support.h"

using uitest::UITest;
using vt::SelectionState;

using Controls = UITest;

TEST_F(Controls, ButtonTintFollowsHoverPressAndInteractable) {
    vt::Button* button = vt::CreateButton(root(), "Play", "Play", {200, 80});
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    auto* image = button->GetComponent<vt::Image>();
    image->color = vt::Color::Hex(0x2080ff);
    const vt::ColorBlock& c = button->colors;

    // One step of the pointer's way over the button, with the state and tint expected right after
    // it. The stages depend on their order, since a release needs the press before it and each
    // stage starts where the last one left the pointer.
    struct Stage {
        const char* what;
        std::function<void()> act;
        SelectionState state;
        vt::Color tint;
    };
    const Stage stages[] = {
        {"hover", [&] { Move(At(0, 0)); }, SelectionState::Highlighted, c.highlightedColor},
        {"press", [&] { Down(At(0, 0)); }, SelectionState::Pressed, c.pressedColor},
        {"release", [&] { Up(At(0, 0)); }, SelectionState::Highlighted, c.highlightedColor},
        {"leave", [&] { Move(At(400, 0)); }, SelectionState::Normal, c.normalColor},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(button->currentState(), s.state);
        EXPECT_EQ(image->stateTint(), s.tint);
    }
    // The press and release stages were both on the button, so together they made one click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->color, vt::Color::Hex(0x2080ff));  // the authored colour is untouched

    button->SetInteractable(false);
    // No frame is run between the call and this check, so the tint has to change inside
    // SetInteractable itself.
    EXPECT_EQ(image->stateTint(), c.disabledColor);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);

    // A canvas group that turns interaction off disables every control below it, at once.
    auto* group = canvas->gameObject()->AddComponent<vt::CanvasGroup>();
    // The group sits on the canvas object, above the button, and the button's own interactable
    // setting stays true. That is why turning the group back on is enough to make the button
    // clickable again.
    group->SetInteractable(false);
    EXPECT_EQ(button->currentState(), SelectionState::Disabled);
    EXPECT_EQ(image->stateTint(), c.disabledColor);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 2);
}

// Gives each test a new slider and records in told every value it reports, in order.
class SliderTest : public UITest {
protected:
    SliderTest() {
        // A 400-wide slider at the centre: its track runs from x = 440 to x = 840 on the screen.
        slider = vt::CreateSlider(root(), "Volume", {400, 40});
        slider->onValueChanged.Add([this](float v) { told.push_back(v); });
    }
    vt::Slider* slider = nullptr;
    std::vector<float> told;
};

TEST_F(SliderTest, PressOnTheTrackJumpsAndDragFollowsThePointer) {
    Down(At(-100, 0));  // a quarter along
    // The value is the distance from the track's left end over its width: (-100 + 200) / 400 =
    // 0.25. Five units further it is 105 / 400 = 0.2625.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Move(At(-95, 0));  // follows at once, no drag threshold for a slider
    EXPECT_FLOAT_EQ(slider->value(), 0.2625f);
    Move(At(100, 0));
    Move(At(900, 0));  // past the end: clamped
    Up(At(900, 0));
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // The release adds no entry, because it leaves the value at 1.0.
    EXPECT_EQ(told, (std::vector<float>{0.25f, 0.2625f, 0.75f, 1.0f}));

    // The fill stretches to the value and the handle sits on it.
    vt::Rect fill = slider->fillRect->screenRect();
    EXPECT_FLOAT_EQ(fill.width, 400.0f);
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(slider->fillRect->screenRect().width, 200.0f);
    // At 0.5 the handle is centred at 440 + 0.5 * 400 = 640, the middle of the screen. The grip
    // check below relies on this position.
    EXPECT_FLOAT_EQ(slider->handleRect->screenRect().center().x, 640.0f);

    // Taking the handle off-centre keeps the grip: a small move moves the value by as much, not to the
    // pointer.
    told.clear();
    // The press lands 10 units right of the handle's centre, and that offset is kept during the
    // drag. Moving 40 units adds 40 / 400 = 0.1 and gives 0.6; jumping to the pointer would give
    // 250 / 400 = 0.625.
    Down(At(10, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Move(At(50, 0));
    Up(At(50, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    EXPECT_EQ(told, (std::vector<float>{0.6f}));
}

TEST_F(SliderTest, SettingTheValueClampsRoundsAndNotifiesOnlyWhenAsked) {
    slider->SetValueWithoutNotify(0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_FLOAT_EQ(slider->fillRect->screenRect().width, 160.0f);  // the display follows all the same
    EXPECT_TRUE(told.empty());
    slider->SetValue(0.4f);  // no change, no news
    EXPECT_TRUE(told.empty());

    // The limits and the rounding are plain fields and are applied by the next SetValue: 3.6
    // rounds to 4 and 42 is clamped to 10.
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->SetValue(3.6f);
    slider->SetValue(42);
    EXPECT_EQ(told, (std::vector<float>{4, 10}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);

    slider->SetInteractable(false);
    // A quarter along the track would be 2.5 in the new range, so a press that got through would
    // move the value away from 10.
    Down(At(-100, 0));
    Up(At(-100, 0));
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(Controls, ToggleFlipsOnClickShowsItsGraphicAndGroupsAreExclusive) {
    vt::Toggle* sound = vt::CreateToggle(root(), "Sound", {60, 60}, {-100, 0});
    std::vector<bool> told;
    sound->onValueChanged.Add([&](bool on) { told.push_back(on); });
    ASSERT_TRUE(sound->isOn());
    EXPECT_TRUE(sound->graphic->enabled());

    Tap(At(-100, 0));
    EXPECT_FALSE(sound->isOn());
    EXPECT_FALSE(sound->graphic->enabled());
    Tap(At(-100, 0));
    sound->SetIsOnWithoutNotify(false);
    sound->SetIsOn(false);  // no change
    // The entries come from the two taps. The silent setter reports nothing, and the SetIsOn after
    // it finds the toggle already off.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_FALSE(sound->graphic->enabled());

    // Two toggles in a group: turning one on turns the other off; the one that is on stays on when clicked.
    auto* group = engine.scene().CreateGameObject("Difficulty")->AddComponent<vt::ToggleGroup>();
    vt::Toggle* easy = vt::CreateToggle(root(), "Easy", {60, 60}, {100, 0});
    vt::Toggle* hard = vt::CreateToggle(root(), "Hard", {60, 60}, {200, 0});
    // Switched off before it joins, so that the group starts with one toggle on, which is easy.
    hard->SetIsOnWithoutNotify(false);
    easy->group = group;
    hard->group = group;
    easy->SetEnabled(false);  // joins the group when it is enabled
    easy->SetEnabled(true);
    hard->SetEnabled(false);
    hard->SetEnabled(true);
    std::vector<bool> easyTold;
    easy->onValueChanged.Add([&](bool on) { easyTold.push_back(on); });

    Tap(At(200, 0));
    EXPECT_TRUE(hard->isOn());
    EXPECT_FALSE(easy->isOn());
    // For a toggle outside a group a second tap would switch it off, as with sound above. Here
    // hard stays on, and easy hears nothing further.
    Tap(At(200, 0));
    EXPECT_TRUE(hard->isOn());
    EXPECT_EQ(easyTold, (std::vector<bool>{false}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<vt::Toggle*>{hard}));
}

// Gives each test an unfocused field and keeps its change and end-of-edit reports in separate
// lists, so that a test can tell typing from finishing.
class InputFieldTest : public UITest {
protected:
    InputFieldTest() {
        field = vt::CreateInputField(root(), "Name", "Your name", {300, 50});
        field->onValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Add([this](const std::string& t) { ends.push_back(t); });
    }
    // Injected text is delivered by the frame that follows, so the result can be checked as soon
    // as this returns.
    void Type(std::string_view text) {
        vt::Input::InjectText(text);
        Step();
    }
    // The frame runs while the key is down. The release is injected after it and is left for a
    // later frame to pick up.
    void Key(vt::KeyCode key) {
        vt::Input::InjectKeyDown(key);
        Step();
        vt::Input::InjectKeyUp(key);
    }
    vt::InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypesWhileFocusedAndEndsOnReturnOrAPressElsewhere) {
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->enabled());

    Tap(At(0, 0));
    // Everything typed from here on would be dropped without focus, so the test stops if the tap
    // did not give it.
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(events->wantsTextInput());
    Type("Ann");
    Type("a\xC3\xAF");  // "aï": characters are whole UTF-8 sequences
    Key(vt::KeyCode::Backspace);
    // Backspace took both bytes of the last character. Removing a single byte would leave
    // "Anna\xC3", which is not valid UTF-8.
    EXPECT_EQ(field->text(), "Anna");
    EXPECT_EQ(field->textComponent->text, "Anna");
    EXPECT_FALSE(field->placeholder->enabled());
    // Text that arrives in one go makes one report, however many characters it holds.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Anna\xC3\xAF", "Anna"}));

    Key(vt::KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(events->wantsTextInput());
    EXPECT_EQ(ends, (std::vector<std::string>{"Anna"}));
    Type("x");
    EXPECT_EQ(field->text(), "Anna");

    // Focused again, a press anywhere else ends the edit.
    Tap(At(0, 0));
    Type("!");
    // The field covers 150 units to each side of the centre and 25 up and down, so this press is
    // well outside it.
    Tap(At(500, 300));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Anna", "Anna!"}));
}

TEST_F(InputFieldTest, LimitAndContentTypeFilterTheText) {
    field->characterLimit = 4;
    field->contentType = vt::InputContentType::IntegerNumber;
    Tap(At(0, 0));
    Type("-1a2.34567");
    // The letter and the point are dropped, and the minus sign counts towards the limit: "-", "1",
    // "2" and "3" make four characters, so the remaining digits are refused.
    EXPECT_EQ(field->text(), "-123");
    field->contentType = vt::InputContentType::Alphanumeric;
    // The literal is in two parts because e and f are hex digits and would otherwise be read as
    // part of the \xA9 escape. Text set from code is filtered like typed text: the space and the
    // hyphen go, and a, b, c and d fill the limit of 4.
    field->SetText(
        "ab c-d\xC3\xA9"
        "ef");
    EXPECT_EQ(field->text(), "abcd");
    field->characterLimit = 0;
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(field->placeholder->enabled());
    // One entry comes from the typing and one from SetText; SetTextWithoutNotify updates the
    // display without adding to the list.
    EXPECT_EQ(changes, (std::vector<std::string>{"-123", "abcd"}));
}
