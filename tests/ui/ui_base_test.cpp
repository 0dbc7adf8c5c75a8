/*
 * Drives single UI elements frame by frame and checks when their state and visibility events fire
 * and what their entry and exit tweens do to position and scale. Settings are written before the
 * first Step, because that frame reads them, announces the visibility and starts the matching
 * tween. Later changes go through pState and SetVisibility, which act at once, or straight into
 * the _State field, which is picked up on the next frame. The tween tests share a panel anchored
 * at a canvas corner, so that an anchored position and a local one can't be mistaken for each
 * other.
 */
#include "ui/ui_base.h"

#include <gtest/gtest.h>

#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "support/ui_test_fixture.h"
#include "ui/tween_anim.h"

using uitest::EventCounts;
using vantrel::State;
using vantrel::UIBase;

using UIBaseTest = uitest::GameUITest;

TEST_F(UIBaseTest, StateChangeFiresOnceAndWritesTheSettingBack) {
    auto* element = Element<UIBase>(root(), "Element");
    Step();
    EventCounts counts(*element);

    // A new element is already NON_INTERACTIVE, so this sets the state it has and must stay
    // silent.
    element->pState(State::NON_INTERACTIVE);
    EXPECT_EQ(counts.state, 0);
    element->pState(State::DISABLED);
    EXPECT_EQ(counts.state, 1);
    EXPECT_EQ(element->pState(), State::DISABLED);
    EXPECT_EQ(element->_State, State::DISABLED);
    Step(3);  // the polled setting matches: nothing more
    EXPECT_EQ(counts.state, 1);

    // A direct write of the setting is applied and announced on the next frame.
    element->_State = State::INTERACTIVE;
    EXPECT_EQ(element->pState(), State::DISABLED);
    Step();
    EXPECT_EQ(element->pState(), State::INTERACTIVE);
    EXPECT_EQ(counts.state, 2);
}

// NON_INTERACTIVE is the default, so starting in it is no change; the other two states each count
// as one.
TEST_F(UIBaseTest, FirstFrameAnnouncesTheInitialStateOnlyWhenItIsNotTheDefault) {
    const struct {
        State initial;
        int expected;
    } cases[] = {{State::NON_INTERACTIVE, 0}, {State::INTERACTIVE, 1}, {State::DISABLED, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.initial));
        auto* element = Element<UIBase>(root(), "Element");
        element->_State = c.initial;
        // The counter has to listen before the first Step, or the initial announcement would be
        // missed.
        EventCounts counts(*element);
        // The second frame would expose an announcement that repeats.
        Step(2);
        EXPECT_EQ(counts.state, c.expected);
        EXPECT_EQ(element->pState(), c.initial);
    }
}

// Unlike the state, the visibility has no silent default: shown and hidden are both announced in
// the first frame, and only once over three frames.
TEST_F(UIBaseTest, FirstFrameAnnouncesTheVisibilityOnceWhetherShownOrHidden) {
    for (bool visible : {true, false}) {
        auto* element = Element<UIBase>(root(), "Element");
        element->_Visible = visible;
        EventCounts counts(*element);
        Step(3);
        EXPECT_EQ(counts.visibility, 1) << visible;
        EXPECT_EQ(element->_Visible, visible);

        // Asking for the visibility it already has fires nothing, while the opposite value fires
        // inside the call, with no Step needed.
        element->SetVisibility(visible);
        EXPECT_EQ(counts.visibility, 1);
        element->SetVisibility(!visible);
        EXPECT_EQ(counts.visibility, 2);
        EXPECT_EQ(element->_Visible, !visible);
    }
}

// Anchored at the canvas's bottom-left corner, so the anchored position (from the corner) and the local
// position (from the canvas's centre) differ by (640, 360).
class TweenAnimTest : public UIBaseTest {
protected:
    // The tween component is added before any frame has run, so each test can still fill in its
    // settings for the first one.
    TweenAnimTest() {
        element = Element<UIBase>(root(), "Panel");
        rect = element->pRectTransform();
        rect->SetAnchors({0, 0}, {0, 0});
        anim = element->gameObject()->AddComponent<vantrel::TweenAnim>();
    }
    vt::Vector3 Local() const { return element->transform().localPosition(); }

    UIBase* element = nullptr;
    vt::RectTransform* rect = nullptr;
    vantrel::TweenAnim* anim = nullptr;
};

TEST_F(TweenAnimTest, EntryStartsAtAnAnchoredPositionAndExitAtALocalOne) {
    // The values are ease, start, end, delay and duration. Entry and exit share the start (10,
    // 20), so the differing results below come only from how each one reads it.
    anim->m_EntryAnimMoveVector = {vt::Ease::Linear, {10, 20, 0}, {0, 0, 0}, 0.0f, 0.5f};
    anim->m_ExitAnimMoveVector = {vt::Ease::Linear, {10, 20, 0}, {300, 0, 0}, 0.0f, 0.5f};
    Step();  // first frame: visible, so the entry plays

    EXPECT_EQ(rect->anchoredPosition(), vt::Vector2(10, 20));
    // The same point seen from the canvas centre: 10 - 640 = -630 and 20 - 360 = -340.
    EXPECT_EQ(Local(), vt::Vector3(-630, -340, 0));
    engine.Advance(0.6f);
    EXPECT_EQ(Local(), vt::Vector3(0, 0, 0));  // the end is a local position

    element->SetVisibility(false);
    // The exit applies its start value inside SetVisibility, before any frame runs, and takes the
    // same (10, 20) as a local position.
    EXPECT_EQ(Local(), vt::Vector3(10, 20, 0));
    engine.Advance(0.6f);
    EXPECT_EQ(Local(), vt::Vector3(300, 0, 0));
}

TEST_F(TweenAnimTest, ShowingAVisibleElementReplaysTheEntryWithoutAnEvent) {
    // The start is anchored (0, 0), which is local (-640, -360), and the end is local (-640, 0),
    // so only y moves.
    anim->m_EntryAnimMoveVector = {vt::Ease::Linear, {0, 0, 0}, {-640, 0, 0}, 0.0f, 1.0f};
    anim->m_EntryAnimScaleVector = {vt::Ease::OutQuad, {0.5f, 0.5f, 1}, {1, 1, 1}, 0.0f, 1.0f};
    EventCounts counts(*element);
    Step();
    engine.Advance(1.1f);
    EXPECT_EQ(Local(), vt::Vector3(-640, 0, 0));
    EXPECT_EQ(counts.visibility, 1);

    // The element is already visible: no event is counted, yet the position and scale jump back to
    // their start values at once.
    element->SetVisibility(true);
    EXPECT_EQ(counts.visibility, 1);
    EXPECT_EQ(Local(), vt::Vector3(-640, -360, 0));  // anchored (0, 0): back at the corner
    EXPECT_EQ(element->transform().localScale(), vt::Vector3(0.5f, 0.5f, 1));
    Step(30);
    // On its way from -360 to 0, y must have left the start and not yet reached the end; the wide
    // bounds leave room for the exact frame times.
    EXPECT_GT(Local().y, -300.0f);
    EXPECT_LT(Local().y, -60.0f);
}

// Unset means that even the start value is not written: the position set by hand and the scale of
// 1 both survive the first frame.
TEST_F(TweenAnimTest, AnUnsetEaseSkipsThatTweenEntirely) {
    // Start and end values that would show if anything ran.
    anim->m_EntryAnimMoveVector = {vt::Ease::Unset, {50, 50, 0}, {99, 99, 0}, 0.0f, 0.2f};
    anim->m_EntryAnimScaleVector = {vt::Ease::Unset, {3, 3, 3}, {4, 4, 4}, 0.0f, 0.2f};
    element->transform().SetLocalPosition({7, 8, 0});
    Step();
    EXPECT_EQ(Local(), vt::Vector3(7, 8, 0));
    EXPECT_EQ(element->transform().localScale(), vt::Vector3(1, 1, 1));
    EXPECT_FALSE(vt::Tween::IsTweening(element->gameObject()));

    // With the move switched on only the scale stays out.
    anim->m_EntryAnimMoveVector._TweenType = vt::Ease::Linear;
    // Showing the visible element again replays the entry, which now has a move to run.
    element->SetVisibility(true);
    EXPECT_EQ(rect->anchoredPosition(), vt::Vector2(50, 50));
    EXPECT_EQ(element->transform().localScale(), vt::Vector3(1, 1, 1));
}

TEST_F(TweenAnimTest, ADelayHoldsTheStartValueThenMoves) {
    anim->m_ExitAnimMoveVector = {vt::Ease::Linear, {100, 0, 0}, {200, 0, 0}, 2.0f, 1.0f};
    // Hidden before its first frame, the element plays its exit in that frame.
    element->_Visible = false;
    Step();
    EXPECT_EQ(Local(), vt::Vector3(100, 0, 0));  // at once
    engine.Advance(1.95f);
    EXPECT_EQ(Local(), vt::Vector3(100, 0, 0));
    // 1.95 + 0.55 = 2.5 seconds, which is half a second into the one-second move after the
    // 2-second delay, so x is near 150.
    engine.Advance(0.55f);
    EXPECT_GT(Local().x, 130.0f);
    EXPECT_LT(Local().x, 170.0f);
    // The total is now 3.1 seconds, past the end at 2 + 1 = 3.
    engine.Advance(0.6f);
    EXPECT_EQ(Local(), vt::Vector3(200, 0, 0));
}

// This object has no UIBase whose visibility could start the tween, so _PlayOnStart alone must run
// the entry in the first frame.
TEST_F(TweenAnimTest, PlayOnStartRunsTheEntryOnAnObjectWithoutAnElement) {
    auto* plain = vt::CreateRect(root(), "Badge")->gameObject();
    auto* own = plain->AddComponent<vantrel::TweenAnim>();
    own->_PlayOnStart = true;
    own->m_EntryAnimScaleVector = {vt::Ease::Linear, {0, 0, 0}, {2, 2, 2}, 0.0f, 0.5f};
    Step();
    EXPECT_EQ(plain->transform().localScale(), vt::Vector3(0, 0, 0));
    engine.Advance(0.6f);
    EXPECT_EQ(plain->transform().localScale(), vt::Vector3(2, 2, 2));
}
