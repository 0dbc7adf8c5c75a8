/*
 * Checks what the canvas system draws by building small trees of images, texts, groups and masks,
 * running UIDrawLayers::DrawAll into a RecordingContext and comparing the recorded calls with the
 * expected order, rects, tints and font sizes. Names flattens a recording into one string for the
 * order checks, and FixedMetrics supplies predictable text sizes. A recording keeps growing across
 * draws, so a test that draws again into the same context clears it first. Text metrics and text
 * scale are set through static calls, so the tests that change them put them back at the end.
 */
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "support/ui_test_support.h"

using uitest::RecordingContext;
using uitest::UITest;
using Call = RecordingContext::Call;

namespace {
// Joins the calls with single spaces, in the order they were recorded. Images appear as a bare
// "image", so two swapped images give the same string; tests that care which is which also look at
// the rect or tint.
std::string Names(const RecordingContext& ctx) {
    std::string out;
    for (const Call& c : ctx.calls) {
        if (!out.empty()) out += " ";
        switch (c.kind) {
            case Call::Image:
                out += "image";
                break;
            case Call::Text:
                out += "text:" + c.text;
                break;
            case Call::PushClip:
                out += "clip";
                break;
            case Call::PopClip:
                out += "unclip";
                break;
        }
    }
    return out;
}

// Makes sizes easy to work out by hand: "Hello" at size 24 is 5 * 24 * 0.5 = 60 wide and 24 high.
// It counts bytes, so a character outside ASCII would measure wider, and it ignores the last
// argument, so the height stays one line whatever is passed there.
struct FixedMetrics final : vt::TextMetrics {
    vt::Vector2 Measure(std::string_view utf8, const vt::TextStyle& style, float) override {
        return {static_cast<float>(utf8.size()) * style.fontSize * 0.5f, style.fontSize};
    }
};
}  // namespace

using CanvasDraw = UITest;

TEST_F(CanvasDraw, DrawsEnabledGraphicsInHierarchyOrderInScreenPixels) {
    vt::Image* panel = vt::CreateImage(root(), "Panel", {400, 200}, {0, 0}, vt::Color::blue());
    vt::Text* title = vt::CreateText(panel->transform(), "Title", "Level 3", {200, 40}, {0, 60});
    vt::Image* icon = vt::CreateImage(panel->transform(), "Icon", {50, 50}, {-150, 0});
    vt::Image* hidden = vt::CreateImage(root(), "Hidden", {10, 10});
    // Two ways of being left out are covered: here the component is disabled, on the next line the
    // whole object is inactive.
    hidden->SetEnabled(false);
    vt::CreateImage(root(), "Off", {10, 10})->gameObject()->SetActive(false);
    vt::Image* after = vt::CreateImage(root(), "After", {10, 10}, {300, 0});

    RecordingContext ctx;
    vt::UIDrawLayers::DrawAll(ctx);
    EXPECT_EQ(Names(ctx), "image text:Level 3 image image");
    // The indexing below would run past the end of a shorter recording, so a wrong count stops the
    // test here.
    ASSERT_EQ(ctx.calls.size(), 4u);
    // Rects are in pixels with y growing upwards. The canvas centre is (640, 360), so a 400 x 200
    // panel starts at (440, 260), and the title, 60 units up, is centred at (640, 420) and starts
    // at (540, 400).
    EXPECT_EQ(ctx.calls[0].image.rect, (vt::Rect{440, 260, 400, 200}));
    EXPECT_EQ(ctx.calls[0].image.tint, vt::Color::blue());
    EXPECT_EQ(ctx.calls[1].rect, (vt::Rect{540, 400, 200, 40}));
    EXPECT_FLOAT_EQ(ctx.calls[1].style.fontSize, title->fontSize);
    EXPECT_EQ(ctx.calls[2].image.rect, (vt::Rect{465, 335, 50, 50}));
    EXPECT_EQ(ctx.calls[3].image.rect, (vt::Rect{935, 355, 10, 10}));

    // Moving the icon before the title changes the order; a clear colour draws nothing.
    icon->transform().SetAsFirstSibling();
    after->color = vt::Color::clear();
    ctx.calls.clear();
    vt::UIDrawLayers::DrawAll(ctx);
    EXPECT_EQ(Names(ctx), "image image text:Level 3");
}

TEST_F(CanvasDraw, FollowsTheScreenScaleAndTheImageSettings) {
    vt::Image* bar = vt::CreateImage(root(), "Bar", {200, 20}, {0, -100});
    bar->type = vt::ImageType::Filled;
    bar->fillMethod = vt::FillMethod::Radial360;
    bar->fillAmount = 0.3f;
    bar->fillFromEnd = true;
    vt::Text* label = vt::CreateText(root(), "Label", "Go", {100, 40});
    label->fontSize = 30;
    // The size changes after the tree is built, so the draw has to pick up the new scale. The
    // bar's centre moves to (960, 540 - 100 * 1.5) = (960, 390), which puts its 300 x 30 rect at
    // (810, 375).
    vt::Screen::SetSize(1920, 1080);

    RecordingContext ctx;
    vt::UIDrawLayers::DrawAll(ctx);
    ASSERT_EQ(ctx.calls.size(), 2u);
    const vt::ImageDraw& d = ctx.calls[0].image;
    EXPECT_EQ(d.rect, (vt::Rect{810, 375, 300, 30}));  // everything 1.5 times larger about the centre
    EXPECT_EQ(d.fill, vt::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(d.fillAmount, 0.3f);
    EXPECT_TRUE(d.fillFromEnd);
    EXPECT_FLOAT_EQ(ctx.calls[1].style.fontSize, 45.0f);

    // Turned a quarter: the contract gets the unrotated rect about the same centre and the angle.
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    // fillMethod still holds Radial360 at this point, so the None expected below shows that the
    // type decides whether a fill is passed on.
    bar->type = vt::ImageType::Simple;
    ctx.calls.clear();
    vt::UIDrawLayers::DrawAll(ctx);
    EXPECT_NEAR(ctx.calls[0].image.rect.center().x, 960, 1e-3f);
    // The width stays the bar's own 300; a bounding box of the turned bar would be 30 wide.
    EXPECT_NEAR(ctx.calls[0].image.rect.width, 300, 1e-3f);
    EXPECT_NEAR(ctx.calls[0].image.rotationDegrees, 90, 1e-3f);
    EXPECT_EQ(ctx.calls[0].image.fill, vt::FillMethod::None);
}

TEST_F(CanvasDraw, GroupsFadeAndMasksClipTheirSubtrees) {
    vt::Image* screen = vt::CreateImage(root(), "Screen", {600, 400}, {}, vt::Color{1, 1, 1, 0.8f});
    auto* group = screen->gameObject()->AddComponent<vt::CanvasGroup>();
    group->alpha = 0.5f;
    vt::RectTransform* viewport = vt::CreateRect(screen->transform(), "Viewport", {200, 100});
    viewport->gameObject()->AddComponent<vt::RectMask>();
    vt::CreateImage(viewport->transform(), "Inside", {50, 50});
    vt::CreateImage(viewport->transform(), "FarOut", {50, 50}, {400, 0});  // wholly outside: not drawn
    auto* inner = vt::CreateImage(screen->transform(), "Inner", {10, 10})
                      ->gameObject()
                      ->AddComponent<vt::CanvasGroup>();
    inner->alpha = 0.5f;

    RecordingContext ctx;
    vt::UIDrawLayers::DrawAll(ctx);
    EXPECT_EQ(Names(ctx), "image clip image unclip image");
    // The image's own alpha is multiplied by that of the group on the same object: 0.8 * 0.5 =
    // 0.4.
    EXPECT_FLOAT_EQ(ctx.calls[0].image.tint.a, 0.4f);
    // The clip is the viewport's rect, 200 x 100 about (640, 360). It is popped before Inner is
    // drawn, because Inner is a child of the screen and not of the viewport.
    EXPECT_EQ(ctx.calls[1].rect, (vt::Rect{540, 310, 200, 100}));
    EXPECT_FLOAT_EQ(ctx.calls[2].image.tint.a, 0.5f);
    EXPECT_FLOAT_EQ(ctx.calls[4].image.tint.a, 0.25f);  // groups multiply down the tree

    inner->ignoreParentGroups = true;
    group->alpha = 0.0f;  // the screen faded out: nothing of it is drawn but what ignores the group
    ctx.calls.clear();
    vt::UIDrawLayers::DrawAll(ctx);
    // The mask still pushes and pops its clip although its contents have faded out, so the pair
    // stays balanced. The remaining image is Inner, which no longer takes the zero alpha from
    // above.
    EXPECT_EQ(Names(ctx), "clip unclip image");
}

TEST_F(CanvasDraw, CanvasesDrawInSortingOrderAndLeaveWhenDisabledOrDestroyed) {
    vt::CreateText(root(), "Main", "main", {100, 40});
    vt::Canvas* popup = vt::CreateCanvas(engine.scene(), "Popup", 5);
    vt::CreateText(popup->transform(), "Top", "popup", {100, 40});
    vt::Canvas* back = vt::CreateCanvas(engine.scene(), "Backdrop", -5);
    vt::CreateText(back->transform(), "Back", "back", {100, 40});

    RecordingContext ctx;
    vt::UIDrawLayers::DrawAll(ctx);
    // The order follows the sorting order and not creation: Backdrop at -5 was created last and
    // comes first, and the fixture's canvas falls between it and the popup at 5.
    EXPECT_EQ(Names(ctx), "text:back text:main text:popup");

    // Moves the backdrop from behind the main canvas to in front of it, which shows that a change
    // of order on an existing canvas takes effect in the next draw.
    back->SetSortingOrder(10);
    popup->SetEnabled(false);
    ctx.calls.clear();
    vt::UIDrawLayers::DrawAll(ctx);
    EXPECT_EQ(Names(ctx), "text:main text:back");

    engine.scene().Destroy(back->gameObject());
    Step();
    ctx.calls.clear();
    vt::UIDrawLayers::DrawAll(ctx);
    EXPECT_EQ(Names(ctx), "text:main");
}

TEST_F(CanvasDraw, TextMeasuresThroughTheTextModuleWhenThereIsOne) {
    vt::Text* label = vt::CreateText(root(), "Label", "Hello", {300, 40});
    // With no metrics registered there is nothing to measure with, and the preferred size is zero.
    EXPECT_EQ(label->preferredSize(), vt::Vector2(0, 0));
    FixedMetrics metrics;
    vt::UIDrawLayers::SetTextMetrics(&metrics);
    EXPECT_EQ(label->preferredSize(), vt::Vector2(60, 24));
    // The metrics object lives on this test's stack, so its pointer is withdrawn before the object
    // goes away.
    vt::UIDrawLayers::SetTextMetrics(nullptr);
}

// The text scale sizes every label; a label whose text would then leave its box is drawn smaller, as
// large as still fits (FixedMetrics: each character half the size wide, one size high).
TEST_F(CanvasDraw, LabelsDrawAtTheTextScaleShrunkToFitTheirBox) {
    struct Case {
        const char* text;
        vt::Vector2 box;
        bool wrap;
        float drawn;  // at scale 1.5 of size 24
    } cases[] = {
        {"Hello", {300, 40}, true, 36},     // fits at 36: 90 wide, 36 high
        {"Hello", {60, 40}, false, 24.2f},  // as wide as the box (and the slack): 5 * 24.2 / 2
        {"Hello", {300, 20}, true, 20.5f},  // as high as the box (and the slack)
    };
    FixedMetrics metrics;
    vt::UIDrawLayers::SetTextMetrics(&metrics);
    vt::Text::SetScale(1.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.box.x) + " x " +
                     std::to_string(c.box.y));
        vt::Text* label = vt::CreateText(root(), "Label", c.text, c.box);
        label->wrap = c.wrap;
        // The tolerance leaves room for a fitted size that is approximate. The expected values
        // allow half a unit beyond the box: 5 * 24.2 / 2 = 60.5 for a width of 60, and 20.5 for a
        // height of 20.
        EXPECT_NEAR(label->drawnFontSize(), c.drawn, 0.15f);
        RecordingContext ctx;
        Step();
        vt::UIDrawLayers::DrawAll(ctx);
        ASSERT_FALSE(ctx.calls.empty());
        // Looks at the last call, which belongs to this case's label because the label of the case
        // before was destroyed at the end of its round.
        EXPECT_NEAR(ctx.calls.back().style.fontSize, c.drawn, 0.15f) << "drawn at the fitted size";
        engine.scene().Destroy(label->gameObject());
        Step();
    }
    // A new scale is taken at once; nothing measures without a text module, so nothing shrinks.
    vt::Text* label = vt::CreateText(root(), "Label", "Hello", {60, 40});
    vt::Text::SetScale(1.25f);
    // Size 24 at scale 1.25 asks for 30, which would be 5 * 30 / 2 = 75 wide in a box of 60, so
    // the label shrinks to the same 24.2 as at scale 1.5.
    EXPECT_NEAR(label->drawnFontSize(), 24.2f, 0.15f);
    vt::UIDrawLayers::SetTextMetrics(nullptr);
    EXPECT_FLOAT_EQ(label->drawnFontSize(), 30.0f);
    vt::Text::SetScale(1.0f);
}
