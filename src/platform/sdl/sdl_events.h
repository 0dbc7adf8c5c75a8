// Synthetic window events, pushed into SDL's own queue so that they travel the same path as a player's
// (SdlWindow::PumpEvents turns them into vt::Input): for tests and scripted runs. Positions are window
// points with (0, 0) at the TOP left, as SDL reports them; fingers are 0..1 of the window.
#pragma once

namespace vt::sdl_events {

void PushMouseButton(int x, int y, bool down, int button = 0);
void PushMouseMotion(int x, int y);
void PushFinger(long long fingerId, float x, float y, bool down);
void PushKey(const char* keyName, bool down);  // SDL key names: "Escape", "AC Back", "F12", "A"
void PushText(const char* utf8);
void PushQuit();
void PushFocus(bool gained);

}  // namespace vt::sdl_events
