// The render module headless: what is drawn, in which order, in how many draw calls, and the UI
// context's geometry (fills, nine-slices, clips).
#include "platform/render/render_module.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/background_renderer.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui_geometry.h"
#include "platform/screen.h"
#include "support/render_fixture.h"

namespace {

// Headless engine with a camera seeing 4 x 2 units on a 200 x 100 drawable.
class HeadlessRender : public ::testing::Test {
protected:
    // The engine owns the module and the module its back end; the fixture keeps a plain pointer
    // for reading statistics. The view works out at 50 pixels per unit, with x from -2 to 2 and y
    // from -1 to 1.
    void SetUp() override {
        render = &engine.AddModule<vt::RenderModule>(std::make_unique<vt::HeadlessBackend>(200, 100));
        auto* cam = engine.scene().CreateGameObject("Main Camera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<vt::Camera>()->orthographicSize = 1;
    }
    // Gives back the renderer so that a test can change it before the next frame. A null sprite is
    // allowed and is used to check that it is skipped.
    vt::SpriteRenderer* Sprite(vt::SpritePtr s, vt::Vector3 p, int order = 0) {
        auto* go = engine.scene().CreateGameObject("S");
        go->transform().SetPosition(p);
        auto* r = go->AddComponent<vt::SpriteRenderer>();
        r->sprite = std::move(s);
        r->sortingOrder = order;
        return r;
    }
    const vt::RenderStats& Frame() {
        engine.Step(1.0f / 60.0f);
        return render->lastFrame();
    }
    vt::Engine engine;
    vt::RenderModule* render = nullptr;
};

}  // namespace

TEST_F(HeadlessRender, BatchesByTextureWithinAnOrderButNeverAcrossOrders) {
    auto a = test::SolidSprite(vt::Color::red(), 0.1f), b = test::SolidSprite(vt::Color::blue(), 0.1f);
    // The two textures alternate, so drawing in creation order would take six calls. All six share
    // one order and depth, which lets the module regroup them into two.
    for (int i = 0; i < 6; ++i) Sprite(i % 2 ? a : b, {0.2f * static_cast<float>(i) - 1, 0, 0});
    EXPECT_EQ(Frame().drawCalls, 2);
    // Orders keep their sequence: b(0) a(0) | a(1) | b(2) | a(3); only neighbours with the same texture
    // share a call.
    Sprite(a, {0, 0.5f, 0}, 1);
    Sprite(b, {0, 0.5f, 0}, 2);
    Sprite(a, {0, 0.5f, 0}, 3);
    // Two calls for order 0 and one for each later order would make five. It is four because order
    // 0 ends with the texture that order 1 starts with.
    EXPECT_EQ(Frame().drawCalls, 4);
    EXPECT_EQ(render->lastFrame().worldItems, 9);
}

TEST_F(HeadlessRender, SkipsWhatIsOffScreenDisabledOrInvisible) {
    auto s = test::SolidSprite(vt::Color::red(), 0.2f);
    Sprite(s, {0, 0, 0});
    Sprite(s, {5, 0, 0});  // outside the 4 x 2 view
    Sprite(s, {0, 0, 0})->SetEnabled(false);
    Sprite(s, {0, 0, 0})->color.a = 0;
    Sprite(nullptr, {0, 0, 0});
    auto* hidden = Sprite(s, {0, 0, 0});
    hidden->gameObject()->SetActive(false);
    // Six objects, one drawn. Only the one outside the view counts as culled; the disabled,
    // transparent, spriteless and inactive ones appear in neither number.
    const auto& f = Frame();
    EXPECT_EQ(f.worldItems, 1);
    EXPECT_EQ(f.culledItems, 1);
    engine.scene().Destroy(hidden->gameObject());
    EXPECT_EQ(Frame().worldItems, 1);
}

TEST_F(HeadlessRender, NoCameraDrawsNoWorld) {
    Sprite(test::SolidSprite(vt::Color::red()), {0, 0, 0});
    // The sprite sits in the middle of the view, so the missing camera is the only reason for it
    // not to be drawn.
    engine.scene().FindObjectOfType<vt::Camera>()->SetEnabled(false);
    EXPECT_EQ(Frame().worldItems, 0);
}

TEST_F(HeadlessRender, LineRendererStripHasTwoTrianglesPerSegment) {
    auto* line = engine.scene().CreateGameObject("L")->AddComponent<vt::LineRenderer>();
    // Three points make two segments and four triangles. Looping adds the segment from the last
    // point back to the first, hence six.
    line->SetPositions({{-1, 0, 0}, {0, 0.5f, 0}, {1, 0, 0}});
    EXPECT_EQ(Frame().triangles, 4);
    line->loop = true;
    EXPECT_EQ(Frame().triangles, 6);
    // Local points follow the object.
    line->loop = false;
    // As local points, x from -1 to 1 becomes 9 to 11 once the object moves, well past the right
    // edge at 2. In world space the move would change nothing.
    line->useWorldSpace = false;
    line->transform().SetPosition({10, 0, 0});
    EXPECT_EQ(Frame().worldItems, 0);  // moved out of view
}

TEST_F(HeadlessRender, FullViewBackgroundIsBehindEverything) {
    // A hard case for the background: the sprite is 60 units from the camera and has a very low
    // order. Greater depth is drawn first, so the background's depth must still be the larger one.
    auto* s = Sprite(test::SolidSprite(vt::Color::red()), {0, 0, 50}, -5000);
    auto* bg = engine.scene().CreateGameObject("Bg")->AddComponent<vt::BackgroundRenderer>();
    auto sky = std::make_shared<vt::Texture>();
    bg->SetMaterial({sky, vt::Color::white()});
    vt::RenderView view(*engine.scene().FindObjectOfType<vt::Camera>(), 200, 100);
    vt::RenderSlot bs, ss;
    ASSERT_TRUE(bg->Prepare(view, bs));
    ASSERT_TRUE(s->Prepare(view, ss));
    EXPECT_GT(bs.depth, ss.depth);
    EXPECT_EQ(bs.texture, sky.get());
    // Swapping the material swaps the texture drawn.
    bg->SetMaterial({nullptr, vt::Color::red()});
    // The slot is used again on purpose: Prepare has to overwrite the old texture with null, or
    // the sky would go on being drawn.
    bg->Prepare(view, bs);
    EXPECT_EQ(bs.texture, nullptr);
}

TEST(RenderView, MapsWorldToTopLeftPixelsAndFollowsTheCamera) {
    vt::Engine engine;
    auto* cam = engine.scene().CreateGameObject("C")->AddComponent<vt::Camera>();
    // Half the height is 2 units on 100 pixels, so 50 pixels per unit around the camera at (1, 1).
    // Pixel y runs downwards: (1, 3) is 2 units up, which gives 100 - 2 * 50 = 0.
    cam->orthographicSize = 2;
    cam->transform().SetPosition({1, 1, -10});
    vt::RenderView v(*cam, 400, 200);
    EXPECT_NEAR(v.ToPixels({1, 1, 0}).x, 200, 1e-3f);
    EXPECT_NEAR(v.ToPixels({1, 1, 0}).y, 100, 1e-3f);
    EXPECT_NEAR(v.ToPixels({1, 3, 0}).y, 0, 1e-3f);   // top edge
    EXPECT_NEAR(v.ToPixels({-3, 1, 0}).x, 0, 1e-3f);  // left edge
    // A turned camera (its right is world up) agrees with the camera's own world-to-screen mapping.
    cam->transform().SetEulerAngles({0, 0, 90});
    // The screen size is shared by the whole process. It is set to the view's size so that both
    // mappings describe the same screen, and put back at the end for the tests that follow.
    vt::Screen::SetSize(400, 200);
    vt::RenderView t(*cam, 400, 200);
    // The point is one unit along world up, which is now the camera's right: 200 + 50 = 250.
    EXPECT_NEAR(t.ToPixels({1, 2, 0}).x, 250, 1e-3f);
    for (vt::Vector3 w : {vt::Vector3{1, 2, 0}, vt::Vector3{-0.5f, 1.7f, 0}, vt::Vector3{2.5f, -0.25f, 0}}) {
        vt::Vector3 s = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(t.ToPixels(w).x, s.x, 1e-3f);
        // The camera counts y from the bottom and the view from the top, so one is taken from the
        // height.
        EXPECT_NEAR(t.ToPixels(w).y, 200 - s.y, 1e-3f);
    }
    vt::Screen::SetSize(1280, 720);
}

TEST(UiGeometry, FillsCutTheImageAndMoveItsTextureCoordinates) {
    auto sprite = test::SolidSprite(vt::Color::white(), 1.0f);
    vt::DrawStream stream;
    vt::StreamUIContext ui(stream, 100, nullptr);
    vt::ImageDraw img;
    img.sprite = sprite.get();
    img.rect = {0, 0, 100, 40};
    img.fill = vt::FillMethod::Horizontal;
    // A quarter of 100 pixels is 25. The texture coordinate has to stop at 0.25 as well, otherwise
    // the whole image would be squeezed into the narrower quad.
    img.fillAmount = 0.25f;
    ui.DrawImage(img);
    ASSERT_EQ(stream.vertices().size(), 4u);
    float maxX = 0, maxU = 0;
    for (const auto& v : stream.vertices()) maxX = std::max(maxX, v.x), maxU = std::max(maxU, v.u);
    EXPECT_NEAR(maxX, 25, 1e-3f);
    EXPECT_NEAR(maxU, 0.25f, 1e-3f);

    // Radial: a fan from the centre; a quarter passes one corner.
    stream.Clear();
    // Clearing the stream first makes the counts below belong to this draw alone. The quarter
    // sweep bends round one corner, so it needs two triangles from the centre.
    img.fill = vt::FillMethod::Radial360;
    ui.DrawImage(img);
    EXPECT_EQ(stream.indices().size(), 2u * 3u);
    // Nothing at zero.
    stream.Clear();
    img.fillAmount = 0;
    ui.DrawImage(img);
    EXPECT_TRUE(stream.vertices().empty());
}

TEST(UiGeometry, NineSliceKeepsBordersAndClipsBecomeBatches) {
    // The helper hands out a sprite that cannot be changed, and the test has to set its borders,
    // hence the cast.
    auto sprite = std::const_pointer_cast<vt::Sprite>(test::SolidSprite(vt::Color::white(), 1.0f));  // 50 px
    sprite->pixelsPerUnit = 100;  // painted at scale 1
    sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 10;
    vt::DrawStream stream;
    vt::StreamUIContext ui(stream, 300, nullptr);
    vt::ImageDraw img;
    img.sprite = sprite.get();
    img.rect = {0, 0, 200, 100};
    img.sliced = true;
    ui.DrawImage(img);
    // Three columns by three rows, each a quad with four vertices of its own.
    EXPECT_EQ(stream.vertices().size(), 9u * 4u);
    // The left border column is 10 pixels wide at any rect size.
    float leftColumn = stream.vertices()[1].x - stream.vertices()[0].x;
    EXPECT_NEAR(leftColumn, 10, 1e-3f);

    // All three draws use the same texture, so only the change of clip can split them: before,
    // inside and after. The clip is given from the bottom left, and in a drawable 300 high its top
    // edge becomes 300 - 50 = 250.
    ui.PushClip({0, 0, 50, 50});
    ui.DrawImage(img);
    ui.PopClip();
    ui.DrawImage(img);
    ui.Finish();
    ASSERT_EQ(stream.batches().size(), 3u);
    EXPECT_TRUE(stream.batches()[1].clipped);
    // Clip rectangles are in the stream's top-left pixels.
    EXPECT_EQ(stream.batches()[1].clip, (vt::ClipRect{0, 250, 50, 50}));
    EXPECT_FALSE(stream.batches()[2].clipped);
}

namespace {

// A window-like back end: it keeps showing what it last presented, and counts presents.
class KeepingBackend final : public vt::RenderBackend {
public:
    // No pixels are produced here. Draw reports one call per batch, and ReadPixels hands back a
    // single pixel so that a capture can succeed.
    const char* name() const override { return "keeping"; }
    int pixelWidth() const override { return 200; }
    int pixelHeight() const override { return 100; }
    // This answer is what allows the module to leave out a frame that would look the same.
    bool keepsLastFrame() const override { return true; }
    void BeginFrame(vt::Color) override {}
    int Draw(const vt::DrawStream& stream) override { return static_cast<int>(stream.batches().size()); }
    void Present() override { ++presents; }
    bool ReadPixels(vt::Texture& out) override {
        out.width = out.height = 1;
        out.pixels = {0};
        return true;
    }
    int presents = 0;
};

}  // namespace

TEST(WindowRender, AStillFrameIsNotDrawnAgainButAnyChangeIsAndSoIsAnAskedRedraw) {
    vt::Engine engine;
    auto backend = std::make_unique<KeepingBackend>();
    // Taken before the pointer is moved into the module. The object itself stays where it is, so
    // the reference holds for as long as the engine lives.
    KeepingBackend& device = *backend;
    auto& render = engine.AddModule<vt::RenderModule>(std::move(backend));
    auto* cam = engine.scene().CreateGameObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<vt::Camera>();
    camera->orthographicSize = 1;
    auto* go = engine.scene().CreateGameObject("S");
    auto* sprite = go->AddComponent<vt::SpriteRenderer>();
    sprite->sprite = test::SolidSprite(vt::Color::red(), 0.2f);

    // Returns the running total, so an unchanged number means that the step presented nothing.
    auto presentsAfterFrame = [&] {
        engine.Step(1.0f / 60.0f);
        return device.presents;
    };
    EXPECT_EQ(presentsAfterFrame(), 1);
    EXPECT_EQ(presentsAfterFrame(), 1);
    EXPECT_TRUE(render.lastFrame().unchanged);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Each entry alters one thing that could make the picture differ, or asks for a frame
    // outright. They run in order on the same scene and are not undone, so each is compared with
    // the state the one before it left.
    const Change changes[] = {
        {"a moved sprite",
         [&] {
             go->transform().SetPosition({0.01f, 0, 0});
         }},
        {"repainted pixels", [&] { ++sprite->sprite->texture->version; }},
        {"another texture at the same place",
         [&] { sprite->sprite = test::SolidSprite(vt::Color::red(), 0.2f); }},
        {"a new clear colour", [&] { camera->backgroundColor = vt::Color::blue(); }},
        {"an asked redraw", [&] { render.Redraw(); }},
        {"a capture", [&] { render.RequestCapture(); }},
    };
    for (const Change& c : changes) {
        const int before = device.presents;
        c.apply();
        EXPECT_EQ(presentsAfterFrame(), before + 1) << c.what;
        // The second frame shows that a change is drawn once and that a request for a redraw or a
        // capture is used up, not repeated on every frame.
        EXPECT_EQ(presentsAfterFrame(), before + 1) << c.what << ", the frame after";
    }
    EXPECT_TRUE(render.hasCapture());
}
