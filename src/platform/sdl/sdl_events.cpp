/*
 * Builds SDL events by hand and queues them with SDL_PushEvent, so nothing happens until the next
 * poll of the queue reads them. Each function starts from a zeroed event and fills in only some
 * fields; the rest, such as a key's repeat flag, stay zero.
 */
#include "platform/sdl/sdl_events.h"

#include <SDL.h>

#include <cstring>

namespace vt::sdl_events {
namespace {
// Falls back to id 1, the one SDL gives the first window it creates, when no window has focus, as
// under an offscreen driver.
Uint32 WindowId() {
    SDL_Window* w = SDL_GetKeyboardFocus();
    if (!w) w = SDL_GetMouseFocus();
    return w ? SDL_GetWindowID(w) : 1;
}
}  // namespace

void PushMouseButton(int x, int y, bool down, int button) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = WindowId();
    // Must differ from SDL_TOUCH_MOUSEID, or SdlWindow would drop the click as a copy of a touch.
    e.button.which = 0;
    e.button.button = static_cast<Uint8>(button == 0   ? SDL_BUTTON_LEFT
                                         : button == 1 ? SDL_BUTTON_RIGHT
                                                       : SDL_BUTTON_MIDDLE);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushMouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushFinger(long long fingerId, float x, float y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = fingerId;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1;
    SDL_PushEvent(&e);
}

void PushKey(const char* keyName, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = WindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // An unknown name gives SDLK_UNKNOWN, which SdlWindow maps to no key.
    e.key.keysym.sym = SDL_GetKeyFromName(keyName);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = WindowId();
    // The zeroed event supplies the final NUL, since at most size - 1 bytes are copied; longer
    // text is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void PushFocus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = WindowId();
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

}  // namespace vt::sdl_events
