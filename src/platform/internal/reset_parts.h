// The pieces of vt::ResetProcessState, each defined next to the state it resets; only process_state.cpp
// calls them.
#pragma once

namespace vt::detail {

void ResetApplicationState();   // engine.cpp: scene assemblers, platform, quit and pause, URL opener
void ResetScreen();             // camera.cpp
void ResetContentRegistries();  // content.cpp: component types, asset resolvers, the main template library
void ResetCanvasList();         // canvas.cpp
void ResetUIDrawLayers();       // ui_draw.cpp
void ResetTextScale();          // ui/text.cpp
void ResetRendererList();       // renderer.cpp
void ResetBoxColliderList();    // box_collider.cpp
void ResetListenerVolume();     // audio_module.cpp
void ResetPhysicsWarnings();    // world2d.cpp
void ResetRandom();             // time.cpp
void ResetHttp();               // services/http.cpp: waits for the requests still running
void ResetMainThread();         // services/main_thread.cpp: drops the calls waiting
void ResetOutsideServices();    // services/*.cpp: remote configuration, permissions, push, reminders, profile

}  // namespace vt::detail
