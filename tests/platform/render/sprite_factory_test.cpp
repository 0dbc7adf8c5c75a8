// The CPU painter's anti-aliased shapes and the named sprite set.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/render/raster.h"
#include "platform/render/sprites.h"
#include "support/render_fixture.h"

TEST(Raster, CircleIsOpaqueInsideClearOutsideAndPartlyCoveredAtItsEdge) {
    vt::Bitmap b(64, 64, 1.0f);
    // The radius is chosen to end inside a pixel. The centre of pixel 51 lies about 0.1 inside the
    // edge, so roughly 0.5 + 0.1 of it is covered; the wide limits below leave room for how
    // coverage is worked out.
    b.Fill(vt::Shape::Circle({32, 32}, 19.6f), vt::Paint::Solid(vt::Color::red()));
    EXPECT_FLOAT_EQ(b.PixelAt(32, 32).a, 1.0f);
    EXPECT_FLOAT_EQ(b.PixelAt(0, 0).a, 0.0f);
    EXPECT_FLOAT_EQ(b.PixelAt(32, 32).r, 1.0f);
    // The pixel centred just inside the right edge (x = 51.5 is 19.5 from the centre): about 60 %.
    float edge = b.PixelAt(51, 32).a;
    EXPECT_GT(edge, 0.3f);
    EXPECT_LT(edge, 0.9f);
    // Coverage falls off monotonically across the edge.
    EXPECT_GE(b.PixelAt(50, 32).a, edge);
    EXPECT_LE(b.PixelAt(52, 32).a, edge);
}

TEST(Raster, ScaleMakesTheSameArtSharperNotBigger) {
    // The size is in design units and the last argument is pixels per unit, so the second bitmap
    // has 64 pixels a side for the same 32 units.
    vt::Bitmap one(32, 32, 1.0f), two(32, 32, 2.0f);
    for (vt::Bitmap* b : {&one, &two})
        b->Fill(vt::Shape::RoundedRect({4, 4, 24, 24}, 6), vt::Paint::Solid(vt::Color::white()));
    EXPECT_EQ(two.width(), 64);
    // The same design point is covered at both scales; the corner cut-off is too.
    EXPECT_FLOAT_EQ(one.PixelAt(16, 16).a, 1.0f);
    // PixelAt counts pixels, not design units: pixel 32 at scale 2 is design point 16, the one
    // checked above.
    EXPECT_FLOAT_EQ(two.PixelAt(32, 32).a, 1.0f);
    // The rounding is centred on (10, 10) with radius 6. Pixel 4 at scale 1 and pixel 9 at scale 2
    // both lie more than 7 units from it, so they fall in the corner that is cut off.
    EXPECT_LT(one.PixelAt(4, 4).a, 0.1f);
    EXPECT_LT(two.PixelAt(9, 9).a, 0.1f);
}

TEST(Raster, GradientsShadowsAndCutsPaintWhereExpected) {
    vt::Bitmap b(100, 40, 1.0f);
    b.Fill(vt::Shape::RoundedRect({0, 0, 100, 40}, 0),
           vt::Paint::Linear({0, 0}, vt::Color::black(), {100, 0}, vt::Color::white()));
    // Colours are taken at pixel centres, which explains the half steps: pixel 0 is at 0.5 of 100,
    // so 0.005, and pixel 49 is at 0.495.
    EXPECT_NEAR(b.PixelAt(0, 20).r, 0.005f, 0.01f);
    EXPECT_NEAR(b.PixelAt(49, 20).r, 0.495f, 0.01f);
    EXPECT_NEAR(b.PixelAt(99, 20).r, 0.995f, 0.01f);

    vt::Bitmap s(64, 64, 1.0f);
    s.Shadow(vt::Shape::Circle({32, 32}, 10), {0, 0}, 6, vt::Color(0, 0, 0, 1));
    EXPECT_GT(s.PixelAt(32, 32).a, 0.99f);
    // Both samples lie outside the circle's radius of 10, so whatever is there comes from the blur
    // alone.
    float near = s.PixelAt(32 + 12, 32).a, far = s.PixelAt(32 + 15, 32).a;
    EXPECT_GT(near, far);  // soft: fades with distance instead of stopping at the edge
    EXPECT_GT(far, 0.0f);

    vt::Bitmap ring(64, 64, 1.0f);
    ring.Fill(vt::Shape::Circle({32, 32}, 20).Subtract(vt::Shape::Circle({32, 32}, 10)),
              vt::Paint::Solid(vt::Color::white()));
    EXPECT_FLOAT_EQ(ring.PixelAt(32, 32).a, 0.0f);
    // 15 from the centre is between the hole's radius of 10 and the outer 20, far enough from both
    // edges to be fully covered.
    EXPECT_FLOAT_EQ(ring.PixelAt(32 + 15, 32).a, 1.0f);
}

TEST(Raster, PolygonAndStarFillTheirInsideOnly) {
    vt::Bitmap b(64, 64, 1.0f);
    b.Fill(vt::Shape::Polygon({{8, 8}, {56, 8}, {8, 56}}), vt::Paint::Solid(vt::Color::white()));
    // The long side runs along x + y = 64. (14, 14) is inside it; (50, 50) is beyond it although
    // still within the triangle's bounding box.
    EXPECT_FLOAT_EQ(b.PixelAt(14, 14).a, 1.0f);
    EXPECT_FLOAT_EQ(b.PixelAt(50, 50).a, 0.0f);
    vt::Bitmap star(64, 64, 1.0f);
    star.Fill(vt::Shape::Star({32, 32}, 30, 12, 5), vt::Paint::Solid(vt::Color::white()));
    EXPECT_FLOAT_EQ(star.PixelAt(32, 32).a, 1.0f);
    // The tip is at y = 2 and still less than two pixels wide here, so the check asks for more
    // than half coverage instead of full.
    EXPECT_GT(star.PixelAt(32, 4).a, 0.5f);        // the top point
    EXPECT_FLOAT_EQ(star.PixelAt(12, 6).a, 0.0f);  // between points
}

class SpriteSet : public ::testing::Test {
protected:
    // The sprite set and its scale are shared by the whole process. Resetting on both sides keeps
    // a test from seeing, or leaving behind, painted textures, added recipes or another scale.
    void SetUp() override { vt::Sprites::Reset(); }
    void TearDown() override { vt::Sprites::Reset(); }
};

// Alpha is the top byte of a pixel. The limit of 250 leaves out the partly covered pixels along an
// edge.
static uint32_t OpaquePixels(const vt::Texture& t) {
    uint32_t opaque = 0;
    for (uint32_t p : t.pixels) opaque += (p >> 24) > 250;
    return opaque;
}

TEST_F(SpriteSet, StarterSpritesKnowTheirSizeAtOnceAndArePaintedOnFirstUse) {
    for (const char* name : {"Circle", "Ring", "Arc", "RoundedRect", "Dot", "Pixel"}) {
        SCOPED_TRACE(name);
        vt::SpritePtr s = vt::Sprites::Get(name);
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->texture);
        // Layout can rely on sizes before any painting has been done: width and region are set
        // while the pixel array is still empty, and EnsurePainted fills it.
        EXPECT_FALSE(s->texture->painted());
        EXPECT_TRUE(s->texture->pixels.empty());
        EXPECT_GT(s->texture->width, 0);
        EXPECT_EQ(s->region.width, static_cast<float>(s->texture->width));
        s->texture->EnsurePainted();
        EXPECT_TRUE(s->texture->painted());
        EXPECT_EQ(s->texture->pixels.size(), static_cast<size_t>(s->texture->width) * s->texture->height);
        EXPECT_GT(OpaquePixels(*s->texture), 0u);
    }
    const vt::Sprite& circle = *vt::Sprites::Get("Circle");
    EXPECT_NEAR(circle.worldSize().x, 1.28f, 1e-4f);
    // Rounded rects stretch: they carry nine-slice borders.
    EXPECT_GT(vt::Sprites::Get("RoundedRect")->border[0], 0.0f);
}

TEST_F(SpriteSet, TheEngineSetHoldsOnlyPlainPrimitives) {
    // An exact list in alphabetical order, so adding or removing a built-in sprite means changing
    // it here too.
    EXPECT_EQ(vt::Sprites::Names(), (std::vector<std::string>{"Arc", "Circle", "Dot", "Line", "Particle",
                                                              "Pixel", "Ring", "RoundedRect", "Shadow"}));
}

TEST_F(SpriteSet, MissingNameGivesNullAndAnErrorNamingIt) {
    vt::LogCapture log;
    // Get treats an unknown name as an error and logs it, while Find returns null quietly. The log
    // is cleared in between so that the last check sees only what Find did.
    EXPECT_EQ(vt::Sprites::Get("Target_Purple"), nullptr);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "'Target_Purple'"));
    log.Clear();
    EXPECT_EQ(vt::Sprites::Find("Target_Purple"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SpriteSet, NewScaleResizesInPlaceAndPaintsAgainOnNextUse) {
    vt::SpritePtr circle = vt::Sprites::Get("Circle");
    const vt::Texture* tex = circle->texture.get();
    tex->EnsurePainted();
    const uint32_t version = tex->version;
    const vt::Vector2 size = circle->worldSize();
    // Sprites already handed out must survive a change of scale, so sprite and texture stay the
    // same objects. Only the pixel size doubles, from 128 to 256, while the size in the world
    // stays put.
    vt::Sprites::SetScale(2.0f);
    EXPECT_EQ(vt::Sprites::Get("Circle"), circle);
    EXPECT_EQ(circle->texture.get(), tex);
    EXPECT_GT(tex->version, version) << "back ends upload it again";
    EXPECT_EQ(tex->width, 256);
    EXPECT_FALSE(tex->painted());
    EXPECT_NEAR(circle->worldSize().x, size.x, 1e-4f);
    EXPECT_NEAR(circle->worldSize().y, size.y, 1e-4f);
    tex->EnsurePainted();
    EXPECT_EQ(tex->pixels.size(), 256u * 256u);
    // The middle pixel, row 128 and column 128; shifting by 24 leaves its alpha.
    EXPECT_FLOAT_EQ(static_cast<float>((tex->pixels[128 * 256 + 128] >> 24) & 255), 255.0f);
    // The one-pixel sprite keeps its single painted pixel at any scale.
    vt::Sprites::Get("Pixel")->texture->EnsurePainted();
    vt::Sprites::SetScale(3.0f);
    EXPECT_TRUE(vt::Sprites::Get("Pixel")->texture->painted());
    EXPECT_EQ(vt::Sprites::Get("Pixel")->texture->width, 1);
}

TEST_F(SpriteSet, ContentAddsItsOwnRecipes) {
    // Size and shapes are given in design units and the bitmap applies the scale, so the recipe
    // never mentions it: 40 units become 60 pixels at 1.5.
    vt::SpriteRecipe r;
    r.name = "Gem";
    r.size = {40, 40};
    r.paint = [](vt::Bitmap& b) {
        b.Fill(vt::Shape::Circle({20, 20}, 18), vt::Paint::Solid(vt::Color::green()));
    };
    vt::Sprites::Add(r);
    ASSERT_TRUE(vt::Sprites::Has("Gem"));
    EXPECT_EQ(vt::Sprites::Get("Gem")->texture->width, 40);
    vt::Sprites::SetScale(1.5f);
    EXPECT_EQ(vt::Sprites::Get("Gem")->texture->width, 60);
    const vt::Texture& tex = *vt::Sprites::Get("Gem")->texture;
    tex.EnsurePainted();
    // Pixel 30 at scale 1.5 is design point 20, the circle's centre. From the top byte down the
    // value reads alpha, blue, green, red.
    EXPECT_EQ(tex.pixels[30 * 60 + 30], 0xFF00FF00u) << "painted green, at the new scale";
}

// What the back ends do with a sprite that is still to be painted: the window's paints it as it uploads
// it, the headless one, which draws nothing, leaves it unpainted.
class SpritesDrawn : public test::OffscreenRender {
protected:
    // The fixture is torn down first, so the sprite set is reset only after the renderer's own
    // clean-up.
    void TearDown() override {
        test::OffscreenRender::TearDown();
        vt::Sprites::Reset();
    }
};

TEST_F(SpritesDrawn, AWindowPaintsASpriteWhenItFirstDrawsIt) {
    vt::SpriteRecipe r;
    r.name = "Gem";
    r.size = {80, 80};
    r.paint = [](vt::Bitmap& b) {
        b.Fill(vt::Shape::RoundedRect({0, 0, 80, 80}, 0), vt::Paint::Solid(vt::Color::green()));
    };
    vt::SpritePtr gem = vt::Sprites::Add(r);
    // The white tint leaves the sprite's own colour unchanged, so green on screen can only come
    // from the recipe having been painted.
    vt::SpriteRenderer* shown = AddSprite(vt::Color::white(), {0, 0, 0});
    shown->sprite = gem;
    EXPECT_FALSE(gem->texture->painted());
    EXPECT_RGB_NEAR(FrameAt(ScreenOf({0, 0, 0})), 0, 255, 0, 2);
    EXPECT_TRUE(gem->texture->painted());
}

TEST(SpritesHeadless, ADrawnFrameWithoutAWindowPaintsNothing) {
    vt::Engine engine;
    engine.AddModule<vt::RenderModule>();
    auto* cam = engine.scene().CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<vt::Camera>();
    auto* r = engine.scene().CreateGameObject("Dot")->AddComponent<vt::SpriteRenderer>();
    r->sprite = vt::Sprites::Get("Dot");
    // The sprite is in front of an active camera and goes through three whole frames, yet nothing
    // asks for its pixels, so a run without a window is spared the cost of painting.
    engine.StepFrames(3, 1.0f / 60.0f);
    EXPECT_FALSE(r->sprite->texture->painted());
}

TEST(SpriteScale, FollowsTheDrawableHeightInQuarterSteps) {
    EXPECT_FLOAT_EQ(vt::SpriteFactory::ScaleForScreen(720), 1.0f);
    EXPECT_FLOAT_EQ(vt::SpriteFactory::ScaleForScreen(1440), 2.0f);
    // 800 / 720 is about 1.11. The nearest quarter would be 1.0, but the scale goes up to the next
    // one, so art is not stretched beyond its pixels.
    EXPECT_FLOAT_EQ(vt::SpriteFactory::ScaleForScreen(800), 1.25f);
    // 100 / 720 is about 0.14, which would give 0.25; the scale does not go that low and stays at
    // 0.5.
    EXPECT_FLOAT_EQ(vt::SpriteFactory::ScaleForScreen(100), 0.5f);
}
