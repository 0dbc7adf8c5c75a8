// Test helpers for rendering: a small offscreen SDL window with the software renderer, an engine drawing
// into it, and solid-colour sprites.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/render_module.h"
#include "platform/render/sprite_renderer.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_window.h"

namespace test {

// A square sprite of one colour, size world units wide at 50 pixels per unit.
inline vt::SpritePtr SolidSprite(vt::Color c, float size = 1.0f) {
    auto tex = std::make_shared<vt::Texture>();
    int px = static_cast<int>(size * 50.0f);
    tex->width = tex->height = px;
    uint32_t v = static_cast<uint32_t>(vt::ToByte(c.r)) | (static_cast<uint32_t>(vt::ToByte(c.g)) << 8) |
                 (static_cast<uint32_t>(vt::ToByte(c.b)) << 16) |
                 (static_cast<uint32_t>(vt::ToByte(c.a)) << 24);
    tex->pixels.assign(static_cast<size_t>(px) * px, v);
    auto s = std::make_shared<vt::Sprite>();
    s->texture = tex;
    s->region = {0, 0, static_cast<float>(px), static_cast<float>(px)};
    s->pixelsPerUnit = 50.0f;
    return s;
}

struct Rgba {
    int r, g, b, a;
};
inline Rgba Unpack(uint32_t p) {
    return {static_cast<int>(p & 255), static_cast<int>((p >> 8) & 255), static_cast<int>((p >> 16) & 255),
            static_cast<int>(p >> 24)};
}

// 200 x 100 pixels offscreen; the camera sees 4 x 2 world units (50 pixels per unit) around the origin.
class OffscreenRender : public ::testing::Test {
protected:
    static constexpr int kWidth = 200, kHeight = 100;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        vt::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.vsync = false;
        o.renderer = "software";
        engine = std::make_unique<vt::Engine>();  // first: a new engine resets the screen the window sets
        window = std::make_unique<vt::SdlWindow>(o);
        ASSERT_TRUE(window->isOpen()) << window->error();
        render = &engine->AddModule<vt::RenderModule>(window->CreateBackend());
        auto* cam = engine->scene().CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<vt::Camera>();
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = vt::Color::white();
    }
    void TearDown() override {
        engine.reset();
        window.reset();
        vt::Screen::SetSize(1280, 720);
    }

    vt::SpriteRenderer* AddSprite(vt::Color c, vt::Vector3 pos, float size = 0.4f, int order = 0) {
        auto* go = engine->scene().CreateGameObject("Sprite");
        go->transform().SetPosition(pos);
        auto* r = go->AddComponent<vt::SpriteRenderer>();
        r->sprite = SolidSprite(vt::Color::white(), size);
        r->color = c;
        r->sortingOrder = order;
        return r;
    }

    // Renders one frame and returns the pixel at a screen point (bottom-left origin).
    Rgba FrameAt(vt::Vector2 screen) {
        render->RequestCapture();
        engine->Step(1.0f / 60.0f);
        EXPECT_TRUE(render->hasCapture());
        return PixelAt(screen);
    }
    Rgba PixelAt(vt::Vector2 screen) const {
        const vt::Texture& f = render->capture();
        int x = static_cast<int>(screen.x), y = f.height - 1 - static_cast<int>(screen.y);
        return Unpack(f.pixels[static_cast<size_t>(y) * f.width + x]);
    }
    vt::Vector2 ScreenOf(vt::Vector3 world) const {
        vt::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    std::unique_ptr<vt::SdlWindow> window;
    std::unique_ptr<vt::Engine> engine;
    vt::RenderModule* render = nullptr;
    vt::Camera* camera = nullptr;
};

#define EXPECT_RGB_NEAR(px, R, G, B, tol) \
    do {                                  \
        auto _p = (px);                   \
        EXPECT_NEAR(_p.r, (R), (tol));    \
        EXPECT_NEAR(_p.g, (G), (tol));    \
        EXPECT_NEAR(_p.b, (B), (tol));    \
    } while (0)

}  // namespace test
