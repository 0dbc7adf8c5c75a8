// Rendering a known scene offscreen and reading back what a player would see.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/render/png.h"
#include "platform/render/ui_draw.h"
#include "support/render_fixture.h"

using test::OffscreenRender;

TEST_F(OffscreenRender, SpriteIsDrawnWhereTheCameraPutsItsWorldPosition) {
    const vt::Vector3 at{1.0f, 0.5f, 0};
    AddSprite(vt::Color::red(), at);
    // The camera moved: world points shift on screen accordingly.
    camera->transform().SetPosition({0.2f, -0.1f, -10});
    vt::Vector2 s = ScreenOf(at);
    EXPECT_NEAR(s.x, 100 + (1.0f - 0.2f) * 50, 0.01f);
    EXPECT_RGB_NEAR(FrameAt(s), 255, 0, 0, 2);
    // 0.3 units away is outside the 0.4-unit square: background.
    EXPECT_RGB_NEAR(PixelAt(ScreenOf({at.x + 0.3f, at.y, 0})), 255, 255, 255, 2);
    EXPECT_RGB_NEAR(PixelAt(ScreenOf({at.x, at.y - 0.3f, 0})), 255, 255, 255, 2);
}

TEST_F(OffscreenRender, SortingOrderThenDepthDecideWhatIsOnTop) {
    auto* red = AddSprite(vt::Color::red(), {0, 0, 0}, 0.6f, 1);
    auto* blue = AddSprite(vt::Color::blue(), {0.1f, 0, 0}, 0.6f, 0);
    const vt::Vector2 centre = ScreenOf({0.05f, 0, 0});
    EXPECT_RGB_NEAR(FrameAt(centre), 255, 0, 0, 2);

    red->sortingOrder = -1;
    EXPECT_RGB_NEAR(FrameAt(centre), 0, 0, 255, 2);

    // A farther sprite is drawn first whatever its order.
    red->sortingOrder = 5;
    red->transform().SetPosition({0, 0, 3});
    EXPECT_RGB_NEAR(FrameAt(centre), 0, 0, 255, 2);
    blue->transform().SetPosition({0.1f, 0, 4});
    EXPECT_RGB_NEAR(FrameAt(centre), 255, 0, 0, 2);
}

TEST_F(OffscreenRender, AlphaBlendsWithWhatIsBehind) {
    AddSprite(vt::Color::red().WithAlpha(0.5f), {0, 0, 0});
    // Half red over white: (255, 128, 128), give or take the renderer's rounding.
    EXPECT_RGB_NEAR(FrameAt(ScreenOf({0, 0, 0})), 255, 128, 128, 6);
}

TEST_F(OffscreenRender, RotationAndScaleTurnTheQuad) {
    // A bar 0.2 x 1.2 units after scaling, turned upright.
    auto* bar = AddSprite(vt::Color::green(), {0, 0, 0}, 0.2f);
    bar->transform().SetLocalScale({6, 1, 1});
    bar->transform().SetEulerAngles({0, 0, 90});
    EXPECT_RGB_NEAR(FrameAt(ScreenOf({0, 0.5f, 0})), 0, 255, 0, 2);
    EXPECT_RGB_NEAR(PixelAt(ScreenOf({0.5f, 0, 0})), 255, 255, 255, 2);
}

TEST_F(OffscreenRender, UiLayersDrawOverTheWorldInBottomLeftPixels) {
    AddSprite(vt::Color::red(), {-1.6f, -0.6f, 0}, 0.8f);  // covers the bottom-left corner
    int layer = vt::UIDrawLayers::Add(0, [](vt::UIDrawContext& ui) {
        vt::ImageDraw img;
        img.rect = {10, 10, 20, 20};
        img.tint = vt::Color::blue();
        ui.DrawImage(img);
    });
    EXPECT_RGB_NEAR(FrameAt({20, 20}), 0, 0, 255, 2);
    EXPECT_RGB_NEAR(PixelAt({35, 20}), 255, 0, 0, 2);      // world sprite beside it
    EXPECT_RGB_NEAR(PixelAt({20, 80}), 255, 255, 255, 2);  // top of the screen is not the UI's y
    vt::UIDrawLayers::Remove(layer);
}

TEST_F(OffscreenRender, SameTextureSpritesShareOneDrawCall) {
    vt::SpritePtr shared = test::SolidSprite(vt::Color::white(), 0.2f);
    vt::SpritePtr other = test::SolidSprite(vt::Color::white(), 0.2f);
    for (int i = 0; i < 10; ++i) {
        auto* r = AddSprite(vt::Color::white(), {-1.5f + 0.3f * static_cast<float>(i), 0, 0});
        r->sprite = i % 2 ? shared : other;
    }
    engine->Step(1.0f / 60.0f);
    EXPECT_EQ(render->lastFrame().worldItems, 10);
    EXPECT_EQ(render->lastFrame().drawCalls, 2);
}

TEST_F(OffscreenRender, CapturedFrameSurvivesAPngRoundTrip) {
    AddSprite(vt::Color::red(), {0, 0, 0});
    FrameAt({0, 0});
    auto path =
        std::filesystem::temp_directory_path() / ("vantrel-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(vt::SavePng(render->capture(), path.string()));
    vt::Texture back;
    ASSERT_TRUE(vt::LoadPng(path.string(), back));
    std::filesystem::remove(path);
    EXPECT_EQ(back.width, kWidth);
    EXPECT_EQ(back.height, kHeight);
    EXPECT_EQ(back.pixels, render->capture().pixels);
}

TEST(Screenshot, CommandLineWritesTheLastFrameAndExitsZero) {
    auto path =
        std::filesystem::temp_directory_path() / ("vantrel-cli-" + std::to_string(::getpid()) + ".png");
    std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + VANTREL_BINARY +
                      " --frames 3 --screenshot " + path.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    vt::Texture shot;
    ASSERT_TRUE(vt::LoadPng(path.string(), shot));
    std::filesystem::remove(path);
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);
    // Something was drawn: the frame is not one flat colour.
    bool varied = false;
    for (uint32_t p : shot.pixels) varied |= p != shot.pixels[0];
    EXPECT_TRUE(varied);
}
