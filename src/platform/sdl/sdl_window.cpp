/*
 * Opens an SDL window with a renderer and turns SDL's events into vt::Input calls and a few state
 * flags. The constructor goes through video start, hints, window and renderer in that order, and
 * stops at the first failure with a message in error. After that PumpEvents or WaitEvents passes
 * each event to Impl::Handle, which converts positions to bottom-left pixels using the sizes
 * UpdateSize last measured. The owner of the loop reads the flags through the small accessors.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_render_backend.h"

namespace vt {
namespace {
// Maps by key code, which follows the keyboard layout, not by physical position. Keys that mean
// the same share one result, and None tells Handle to ignore the key.
KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_w:
            return KeyCode::W;
        case SDLK_r:
            return KeyCode::R;
        case SDLK_z:
            return KeyCode::Z;
        case SDLK_x:
            return KeyCode::X;
        case SDLK_PLUS:
        // On a US layout plus is shift and this key, so the unshifted key counts as Plus too.
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return KeyCode::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return KeyCode::Minus;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCode::Shift;
        default:
            return KeyCode::None;
    }
}
}  // namespace

// Everything the window holds between events. The closing, focus and background flags describe a
// lasting state, while screenshot and exposed are requests that stay set until taken.
struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string error;
    bool closeRequested = false;
    // Kept apart from background so that ending one does not cancel the other: focusPaused holds
    // until both are clear.
    bool focusLost = false;
    bool background = false;
    bool screenshot = false;
    bool exposed = false;
    int pixelW = 0, pixelH = 0, windowW = 1, windowH = 1;

    // Measures points and pixels again and passes the result to Screen. A window 1280 points wide
    // with 2560 pixels gets a DPI scale of 2.
    void UpdateSize() {
        SDL_GetWindowSize(window, &windowW, &windowH);
        if (renderer) SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
        // Used when there is no renderer or it reported no size.
        if (pixelW <= 0 || pixelH <= 0) SDL_GL_GetDrawableSize(window, &pixelW, &pixelH);
        if (pixelW > 0 && pixelH > 0) {
            Screen::SetSize(pixelW, pixelH);
            Screen::SetDpiScale(windowW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW)
                                            : 1.0f);
        }
    }
    // Window points to drawable pixels, bottom-left origin.
    Vector2 ToPixels(float x, float y) const {
        // With 1280x720 points on 2560x1440 pixels both scales are 2, so the point (100, 50)
        // becomes (200, 1440 - 100) = (200, 1340).
        float sx = windowW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1.0f;
        float sy = windowH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1.0f;
        return {x * sx, static_cast<float>(pixelH) - y * sy};
    }
    // Fingers come as fractions of the window measured from the top, so only the pixel size
    // matters: ny = 0.25 on 1440 pixels gives 0.75 * 1440 = 1080.
    Vector2 FingerToPixels(float nx, float ny) const {
        return {nx * static_cast<float>(pixelW), (1.0f - ny) * static_cast<float>(pixelH)};
    }
    void Handle(const SDL_Event& e);
};

// A non-empty SDL_VIDEODRIVER wins; variables set to an empty string count as unset. SDL reads the
// variable when video starts, so this has to run before SDL_InitSubSystem.
std::string SdlWindow::PrepareVideoDriver() {
    if (const char* d = std::getenv("SDL_VIDEODRIVER"); d && *d) return d;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!w || !*w)) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return "offscreen";
    }
    return "";
}

SdlWindow::SdlWindow(const WindowOptions& o) : mImpl(std::make_unique<Impl>()) {
    Impl& m = *mImpl;
    PrepareVideoDriver();
    // Video starts once and stays up for the life of the process: the GL drivers SDL loads keep
    // allocations that unloading them would strand (leak reports), and reopening windows is cheaper.
    static bool videoStarted = false;
    if (!videoStarted) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            m.error = std::string("Could not start SDL video: ") + SDL_GetError();
            Log::Error(m.error);
            // videoStarted is still false here, so the next window tries to start video again.
            return;
        }
        videoStarted = true;
        // Hold the GL library for the same reason: each GL window would otherwise load and unload it.
        // Without GL (the dummy driver) this fails quietly and the software renderer is used.
        if (SDL_GL_LoadLibrary(nullptr) != 0) SDL_ClearError();
    }
    // SDL also makes mouse events out of touches, marked SDL_TOUCH_MOUSEID, and Handle drops
    // those. The reverse is switched off so that a mouse click does not arrive a second time as a
    // finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL looks at the driver hint while creating the renderer, so it must be set before that.
    if (!o.renderer.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, o.renderer.c_str());
    // The software renderer draws into the window's own surface; keep SDL from backing that surface
    // with a hidden GL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, o.renderer == "software" ? "0" : "1");
    // High DPI lets the drawable have more pixels than the window has points, which is why
    // positions need scaling.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
    m.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                o.height, flags);
    if (!m.window) {
        m.error = std::string("Could not open the window: ") + SDL_GetError();
        Log::Error(m.error);
        return;
    }
    Uint32 rflags = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (o.renderer == "software") rflags |= SDL_RENDERER_SOFTWARE;
    m.renderer = SDL_CreateRenderer(m.window, -1, rflags);
    // If no renderer fits the flags, the CPU renderer is tried without asking for vsync, so the
    // loop cannot count on Present to wait.
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) {
        m.error = std::string("Could not create a renderer: ") + SDL_GetError();
        Log::Error(m.error);
        return;
    }
    // No resize event needs to arrive first: Screen and the pointer scales are valid as soon as
    // the constructor returns.
    m.UpdateSize();
}

// The renderer draws into the window, so it goes first. Either may be null after a failed
// constructor. Video itself stays up for later windows.
SdlWindow::~SdlWindow() {
    Impl& m = *mImpl;
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    if (m.window) SDL_DestroyWindow(m.window);
}

// The renderer is the last thing the constructor makes, so having one means every earlier step
// worked.
bool SdlWindow::isOpen() const { return mImpl->renderer != nullptr; }
const std::string& SdlWindow::error() const { return mImpl->error; }

std::string SdlWindow::rendererName() const {
    SDL_RendererInfo info;
    if (!mImpl->renderer || SDL_GetRendererInfo(mImpl->renderer, &info) != 0) return "";
    return info.name;
}

std::string SdlWindow::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

std::unique_ptr<RenderBackend> SdlWindow::CreateBackend() {
    if (!mImpl->renderer) return nullptr;
    return MakeSdlRenderBackend(mImpl->renderer);
}

// Asks for the window's own display mode first, then the current mode of the display it is on. SDL
// reports an unspecified rate as 0, which is passed on for the caller to replace.
int SdlWindow::refreshRate() const {
    if (!mImpl->window) return 0;
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(mImpl->window, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    const int display = SDL_GetWindowDisplayIndex(mImpl->window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) return std::max(mode.refresh_rate, 0);
    return 0;
}
int SdlWindow::pixelWidth() const { return mImpl->pixelW; }
int SdlWindow::pixelHeight() const { return mImpl->pixelH; }
bool SdlWindow::closeRequested() const { return mImpl->closeRequested; }
bool SdlWindow::focusPaused() const { return mImpl->focusLost || mImpl->background; }

// Reading clears the request, so one press gives one screenshot, and several presses between two
// calls count as one.
bool SdlWindow::TakeScreenshotRequest() {
    bool r = mImpl->screenshot;
    mImpl->screenshot = false;
    return r;
}

bool SdlWindow::TakeExposed() {
    bool r = mImpl->exposed;
    mImpl->exposed = false;
    return r;
}

void SdlWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) mImpl->Handle(e);
}

void SdlWindow::WaitEvents(int timeoutMs) {
    SDL_Event e;
    // The wait takes the event off the queue, so it must be handled here or it would be lost;
    // PumpEvents then drains the rest without blocking.
    if (SDL_WaitEventTimeout(&e, timeoutMs)) mImpl->Handle(e);
    PumpEvents();
}

// Runs for one event at a time, in queue order. A resize therefore changes the scale for the
// pointer events queued after it.
void SdlWindow::Impl::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closeRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            background = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // One resize can send both events. Handling both is harmless, because UpdateSize
                // asks for the sizes afresh each time.
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateSize();
                    exposed = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    exposed = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focusLost = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focusLost = false;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches come as finger events
            // Every button other than left and right, side buttons included, counts as 2.
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Vector2 p = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::InjectPointerDown(p, button);
            else
                Input::InjectPointerUp(p, button);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::InjectPointerMove(
                ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            float y = e.wheel.preciseY;
            // A flipped wheel reports the opposite sign, so -1 becomes 1 and the engine sees one
            // direction convention.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            Input::InjectScroll(y);
            break;
        }
        case SDL_FINGERDOWN:
            // The id is narrowed the same way for down, move and up, so a finger keeps one id
            // throughout.
            Input::InjectTouchDown(static_cast<int>(e.tfinger.fingerId),
                                   FingerToPixels(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            Input::InjectTouchMove(static_cast<int>(e.tfinger.fingerId),
                                   FingerToPixels(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            Input::InjectTouchUp(static_cast<int>(e.tfinger.fingerId),
                                 FingerToPixels(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN: {
            // A held key gives one key-down, and holding F12 asks for one screenshot.
            if (e.key.repeat) break;
            KeyCode k = MapKey(e.key.keysym.sym);
            if (k == KeyCode::F12) screenshot = true;
            if (k != KeyCode::None) Input::InjectKeyDown(k);
            break;
        }
        case SDL_KEYUP: {
            KeyCode k = MapKey(e.key.keysym.sym);
            if (k != KeyCode::None) Input::InjectKeyUp(k);
            break;
        }
        case SDL_TEXTINPUT:
            // Typed characters come only this way, as UTF-8; key events carry no text.
            Input::InjectText(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace vt
