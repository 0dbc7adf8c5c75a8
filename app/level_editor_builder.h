// The level editor's scenes: the editor (its four panels, toolbar and level record panel) and the
// play-test that plays the level being edited and comes back to it.
#pragma once

#include <filesystem>
#include <string>

namespace vt {
class Scene;
}

namespace vantrel {

inline constexpr const char* kLevelEditorScene = "LevelEditor";
inline constexpr const char* kLevelEditorPlayScene = "LevelEditorPlay";

// Where the editor saves: the content folder VANTREL_CONTENT_DIR names, else the data directory's levels/.
std::filesystem::path EditorSaveDir();

// Makes level levelNumber (1-based) of the table the level the editor opens (--edit-level). False with
// the reason in error.
bool OpenLevelForEditing(int levelNumber, std::string& error);

void BuildLevelEditor(vt::Scene& scene);
// The gameplay scene playing the edited level; back to the editor when it is won or lost, or on the
// "Back to editor" button.
void BuildLevelEditorPlay(vt::Scene& scene);

}  // namespace vantrel
