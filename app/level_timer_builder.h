// The level timer's screen, built in code and kept as a template ("UI_LevelTimer") that level content
// names for its LevelTimer: seconds left and a bar that drains, at the top centre under the HUD line.
#pragma once

namespace vt {
class TemplateLibrary;
}

namespace vantrel {

inline constexpr const char* kLevelTimerTemplate = "UI_LevelTimer";

// Adds the screens the game builds in code to the library as templates, under the names content uses.
// Call before loading content that names them; a name the library already holds is kept as it is.
void AddCodeBuiltTemplates(vt::TemplateLibrary& library);

}  // namespace vantrel
