// The level being edited: its template (root settings and placed objects as content entries), its level
// record and where it is read from and saved to. It outlives the editor's scene, so a play-test and the
// way back lose nothing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/json.h"

namespace vt {
class GameObject;
class Scene;
}  // namespace vt

namespace vantrel {

struct LevelData;

struct EditedLevel {
    std::string m_FileName;                  // the template file's stem under templates/levels/
    int m_LevelIndex = -1;                   // the record's place in the level table; -1: not saved yet
    vt::OrderedJson m_Root;                  // the level template; its "children" are m_Entries
    std::vector<vt::OrderedJson> m_Entries;  // the placed objects as content entries, in order
    vt::OrderedJson m_Record;                // the level record as the table holds it
    std::filesystem::path m_ContentDir;      // where levels are opened from
    std::filesystem::path m_SaveDir;         // where they are saved (a content folder's layout)
    bool m_IsOpen = false;

    // The level template as it is saved: the root with the entries as its children.
    vt::OrderedJson TemplateJson() const;
    // The record's arrows and star thresholds (arrows used for 3, 2 and 1 stars) and message.
    int Arrows() const;
    std::vector<int> StarArrows() const;
    std::string Message() const;
    // Each changes the record only when the value differs, so an unchanged level saves unchanged.
    void SetArrows(int arrows);
    void SetStarArrows(const std::vector<int>& arrowsFor3To1);
    void SetMessage(const std::string& message);
};

// The level the editor works on; starts empty (not open).
EditedLevel& CurrentEditedLevel();
void ResetEditedLevel();

// A new level: a root with the camera zoom every level has, no objects, 3 arrows, stars at 1/2/3 arrows.
EditedLevel NewEditedLevel(const std::string& fileName, const std::filesystem::path& contentDir,
                           const std::filesystem::path& saveDir);

// Opens the level at `index` of the level table and the template file under templates/levels/ that defines
// its template, each from saveDir when it holds one (what was saved before), else from contentDir. False
// with the reason in error.
bool OpenEditedLevel(int index, const std::filesystem::path& contentDir, const std::filesystem::path& saveDir,
                     EditedLevel& out, std::string& error);

// The first "level_NN" that no saved or shipped level file and no template of the game uses.
std::string NextNewLevelName(const std::filesystem::path& contentDir, const std::filesystem::path& saveDir);

// A file stem the designer typed: letters, digits, '_' and '-' only, so it names a file inside the levels
// folder and nothing outside it (no "..", no separators, no absolute path).
bool CheckLevelFileName(const std::string& name, std::string& error);

// Checks the level loads as the game would load it, then writes the template file and the level table
// (the folder's own, else a copy of contentDir's) in canonical form. A new level is appended to the
// table and gets its index. Nothing is written when the check fails.
bool SaveEditedLevel(EditedLevel& level, std::string& error);

// Builds the level as the game plays it: its template in a library of its own (kept until the next build;
// templates it places come from the main library) and its record spawning that template.
bool BuildPlayableLevel(const EditedLevel& level, LevelData& record, std::string& error);

}  // namespace vantrel
