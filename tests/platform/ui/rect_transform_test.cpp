#include <gtest/gtest.h>

#include <cmath>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "support/ui_test_support.h"

using uitest::UITest;
using vt::Rect;
using vt::RectTransform;
using vt::Vector2;

namespace {
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
}  // namespace

using RectTransformTest = UITest;

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
    RectTransform* panel = vt::CreateRect(root(), "Panel", {400, 200});
    RectTransform* inset = vt::CreateStretched(panel->transform(), "Inset");
    inset->SetOffsetMin({10, 20});
    inset->SetOffsetMax({-10, -20});
    ExpectRect(inset->rect(), -190, -80, 380, 160);
    ExpectRect(inset->screenRect(), 450, 280, 380, 160);

    panel->SetSizeDelta({600, 300});
    ExpectRect(inset->screenRect(), 350, 230, 580, 260);
    EXPECT_EQ(inset->offsetMin(), Vector2(10, 20));

    // Stretched along x only: the width follows the parent, the height is its own.
    RectTransform* bar = vt::CreateRect(panel->transform(), "Bar", {0, 40});
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    ExpectRect(bar->screenRect(), 340, 470, 600, 40);
    bar->SetSizeWithCurrentAnchors(vt::RectAxis::Horizontal, 500);
    EXPECT_EQ(bar->sizeDelta(), Vector2(-100, 40));
}

TEST_F(RectTransformTest, PivotAndAnchoredPositionPlaceTheRect) {
    RectTransform* panel = vt::CreateRect(root(), "Panel", {400, 200});
    // Pinned to the panel's top-right corner by its own top-right corner, 10 units in.
    RectTransform* badge = vt::CreateRect(panel->transform(), "Badge", {50, 20});
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetAnchoredPosition({-10, -10});
    vt::Vector3 c[4];
    badge->GetWorldCorners(c);
    EXPECT_EQ(Vector2(c[0].x, c[0].y), Vector2(780, 430));  // bottom left
    EXPECT_EQ(Vector2(c[2].x, c[2].y), Vector2(830, 450));  // top right

    // The corner moves with the parent; the anchored position stays.
    panel->SetSizeDelta({600, 200});
    badge->GetWorldCorners(c);
    EXPECT_EQ(Vector2(c[2].x, c[2].y), Vector2(930, 450));
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionStayConsistent) {
    RectTransform* panel = vt::CreateRect(root(), "Panel", {400, 200});
    RectTransform* badge = vt::CreateRect(panel->transform(), "Badge", {50, 20});
    badge->SetAnchors({0, 0}, {0, 0});
    badge->SetAnchoredPosition({30, 40});
    // The anchor reference point is the panel's bottom-left corner in the panel's local units.
    EXPECT_EQ(badge->transform().localPosition(), vt::Vector3(-170, -60, 0));

    // Moving the transform (what a tween of the local position does) moves the anchored position.
    badge->transform().SetLocalPosition({-150, -60, 0});
    EXPECT_EQ(badge->anchoredPosition(), Vector2(50, 40));
    // ...and a later resize of the parent keeps that anchored position.
    panel->SetSizeDelta({200, 100});
    EXPECT_EQ(badge->transform().localPosition(), vt::Vector3(-50, -10, 0));
    EXPECT_EQ(badge->anchoredPosition(), Vector2(50, 40));
}

TEST_F(RectTransformTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {
        {1280, 720, 0.5f, 1.0f},
        {1920, 1080, 0.5f, 1.5f},
        {2560, 720, 0.5f, std::sqrt(2.0f)},  // twice as wide, as high: the geometric mean
        {2560, 720, 1.0f, 1.0f},             // match height
        {640, 720, 0.0f, 0.5f},              // match width
    };
    RectTransform* corner = vt::CreateRect(root(), "TopRight", {100, 50});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
        vt::Screen::SetSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->size().x, c.width / c.scale, 1e-2f);
        EXPECT_NEAR(canvas->size().y, c.height / c.scale, 1e-2f);
        ExpectRect(canvas->rectTransform().screenRect(), 0, 0, static_cast<float>(c.width),
                   static_cast<float>(c.height));
        // The corner element sits in the screen's corner at its scaled size.
        Rect r = corner->screenRect();
        EXPECT_NEAR(r.x + r.width, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(r.y + r.height, static_cast<float>(c.height), 1e-2f);
        EXPECT_NEAR(r.width, 100 * c.scale, 1e-2f);
    }
}

TEST_F(RectTransformTest, LocalScaleAndRotationApplyToTheHitArea) {
    RectTransform* box = vt::CreateRect(root(), "Box", {100, 50});
    EXPECT_TRUE(box->RectangleContainsScreenPoint(At(45, 0)));
    EXPECT_FALSE(box->RectangleContainsScreenPoint(At(80, 0)));
    box->transform().SetLocalScale({2, 2, 1});
    ExpectRect(box->screenRect(), 540, 310, 200, 100);
    EXPECT_TRUE(box->RectangleContainsScreenPoint(At(80, 0)));

    box->transform().SetLocalScale({1, 1, 1});
    box->transform().SetLocalEulerAngles({0, 0, 90});  // now 50 wide and 100 high on the screen
    EXPECT_TRUE(box->RectangleContainsScreenPoint(At(0, 45)));
    EXPECT_FALSE(box->RectangleContainsScreenPoint(At(45, 0)));
    Vector2 local;
    ASSERT_TRUE(box->ScreenPointToLocal(At(0, 30), local));
    EXPECT_NEAR(local.x, 30, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);

    // Scaled flat, nothing maps back.
    box->transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(box->ScreenPointToLocal(At(0, 0), local));
}

TEST_F(RectTransformTest, SpawnedCopyKeepsItsAnchoredPositionUnderTheNewParent) {
    vt::ObjectTemplate tpl("Badge");
    auto* rt = tpl.root().AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({50, 20});
    rt->SetAnchoredPosition({30, 40});

    RectTransform* panel = vt::CreateRect(root(), "Panel", {400, 200});
    vt::GameObject* copy = engine.scene().Instantiate(tpl.root(), &panel->transform());
    RectTransform* crt = RectTransform::Of(copy);
    EXPECT_EQ(crt->anchoredPosition(), Vector2(30, 40));
    ExpectRect(crt->screenRect(), 440 + 30 - 25, 260 + 40 - 10, 50, 20);

    // Re-parented keeping its world place: it stays where it was on the screen.
    RectTransform* other = vt::CreateRect(root(), "Other", {100, 100}, {300, 0});
    Rect before = crt->screenRect();
    copy->transform().SetParent(&other->transform(), true);
    ExpectRect(crt->screenRect(), before.x, before.y, before.width, before.height);
}
