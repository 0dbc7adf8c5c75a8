/*
 * Moves a level between its JSON files, the in-memory EditedLevel and a playable template library.
 * Opening finds a record in the level table, takes the template name from it and searches the
 * level files for the one defining that name. The setters then change the JSON in place, keeping
 * keys the editor does not know. Saving first builds the level as the game would, through
 * BuildPlayableLevel, and only then writes the template file and the table. The current level and
 * the library of the last build are function-local statics, so both outlive the scene.
 */
#include "editor/edited_level.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/level_data.h"
#include "core/level_table.h"
#include "platform/content/canonical_json.h"
#include "platform/content/content.h"

namespace vantrel {
namespace fs = std::filesystem;
using vt::OrderedJson;

namespace {

// Both failures put the file's path in error, so callers pass the message on unchanged. A parse
// failure is caught here and becomes a false return.
bool ReadJsonFile(const fs::path& file, OrderedJson& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = OrderedJson::parse(text.str());
    } catch (const OrderedJson::exception& e) {
        error = file.string() + ": not valid JSON: " + e.what();
        return false;
    }
    return true;
}

// Written beside the file and renamed over it, so a failed write never leaves half a level.
bool WriteFileAtomically(const fs::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    // A failure here is not reported on its own: the temporary file then cannot be opened, and the
    // stream check below returns the error.
    fs::create_directories(file.parent_path(), ec);
    const fs::path temp = file.string() + ".saving";
    {
        // The enclosing block closes the stream before the rename, which some platforms refuse on
        // a file that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out errors the buffer would hold back, such as a full disk, while they
        // can still stop the rename.
        out.flush();
        if (!out) {
            error = file.string() + ": cannot be written";
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        error = file.string() + ": cannot be written: " + ec.message();
        // This call overwrites ec, so the message has to be built before it.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// The template name a new level gets from its file stem: "level_21" -> "Level_21".
std::string TemplateNameFor(const std::string& fileName) {
    std::string name = fileName;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Looks at the first obstacle only, since a level record spawns its whole level through one
// template. An entry {"_ObstacleTemplate": {"template": "Level_21"}} gives "Level_21"; an empty
// result makes OpenEditedLevel refuse the level.
std::string TemplateOf(const OrderedJson& record) {
    if (!record.contains("_ObstacleData") || !record["_ObstacleData"].is_array() ||
        record["_ObstacleData"].empty())
        return "";
    const OrderedJson& ref = record["_ObstacleData"][0]["_ObstacleTemplate"];
    return ref.is_object() && ref.contains("template") && ref["template"].is_string()
               ? ref["template"].get<std::string>()
               : "";
}

// The library the last play-test's level was built into.
std::unique_ptr<vt::TemplateLibrary>& PlayLibrary() {
    static std::unique_ptr<vt::TemplateLibrary> library;
    return library;
}

}  // namespace

OrderedJson EditedLevel::TemplateJson() const {
    OrderedJson doc = m_Root;
    OrderedJson children = OrderedJson::array();
    for (const OrderedJson& e : m_Entries) children.push_back(e);
    // m_Root may still carry the children it was read with, so m_Entries has to replace them even
    // when it is empty, or deleted objects would come back. A root that never had the key does not
    // gain an empty list.
    if (!children.empty() || doc.contains("children")) doc["children"] = std::move(children);
    return doc;
}

int EditedLevel::Arrows() const {
    return m_Record.contains("_NumOfArrows") && m_Record["_NumOfArrows"].is_number_integer()
               ? m_Record["_NumOfArrows"].get<int>()
               : 0;
}

// The result holds three numbers, for 3, 2 and 1 stars in that order, and callers index it without
// checking. A star count with no entry gives 0, and the first entry wins when there are
// duplicates.
std::vector<int> EditedLevel::StarArrows() const {
    std::vector<int> out;
    for (int stars = 3; stars >= 1; --stars) {
        int arrows = 0;
        if (m_Record.contains("_LevelStarsData") && m_Record["_LevelStarsData"].is_array())
            for (const OrderedJson& e : m_Record["_LevelStarsData"])
                if (e.value("_Stars", 0) == stars) {
                    arrows = e.value("_ArrowsUsed", 0);
                    break;
                }
        out.push_back(arrows);
    }
    return out;
}

std::string EditedLevel::Message() const {
    return m_Record.contains("_LevelMessage") && m_Record["_LevelMessage"].is_string()
               ? m_Record["_LevelMessage"].get<std::string>()
               : "";
}

void EditedLevel::SetArrows(int arrows) {
    // A missing or non-integer value reads as 0, so setting 0 on such a record leaves it as it
    // was.
    if (arrows != Arrows()) m_Record["_NumOfArrows"] = arrows;
}

void EditedLevel::SetStarArrows(const std::vector<int>& arrowsFor3To1) {
    // The comparison is on the values read, not on the JSON, so a list stored in another order is
    // kept while its thresholds are equal.
    if (arrowsFor3To1 == StarArrows() || arrowsFor3To1.size() != 3) return;
    OrderedJson list = OrderedJson::array();
    // The thresholds {1, 2, 5} become 1 arrow for 3 stars, 2 for 2 stars and 5 for 1 star. The
    // whole list is replaced, along with any other keys its entries had.
    for (int i = 0; i < 3; ++i) list.push_back({{"_ArrowsUsed", arrowsFor3To1[i]}, {"_Stars", 3 - i}});
    m_Record["_LevelStarsData"] = std::move(list);
}

void EditedLevel::SetMessage(const std::string& message) {
    if (message != Message()) m_Record["_LevelMessage"] = message;
}

EditedLevel& CurrentEditedLevel() {
    static EditedLevel level;
    return level;
}

void ResetEditedLevel() {
    CurrentEditedLevel() = EditedLevel{};
    // A record from BuildPlayableLevel spawns a template this library owns, so it must not be
    // played after the reset.
    PlayLibrary().reset();
}

EditedLevel NewEditedLevel(const std::string& fileName, const fs::path& contentDir, const fs::path& saveDir) {
    EditedLevel level;
    level.m_FileName = fileName;
    level.m_ContentDir = contentDir;
    level.m_SaveDir = saveDir;
    // The name here and the one in the record's _ObstacleTemplate below must agree:
    // OpenEditedLevel finds the file only by matching the two. m_LevelIndex keeps its default of
    // -1, which makes the first save append the record.
    level.m_Root = {
        {"name", TemplateNameFor(fileName)},
        {"components",
         OrderedJson::array({{{"type", "CameraZoom"}, {"m_FingerPinchGesture", {{"component", ""}}}},
                             {{"type", "FingerPinchGesture"}, {"enabled", false}}})}};
    level.m_Record = {
        {"_NumOfArrows", 3},
        {"_ObstacleData",
         OrderedJson::array({{{"_ObstaclePosition", {0, 0, 0}},
                              {"_ObstacleTemplate", {{"template", TemplateNameFor(fileName)}}}}})},
        {"_LevelStarsData", OrderedJson::array({{{"_ArrowsUsed", 1}, {"_Stars", 3}},
                                                {{"_ArrowsUsed", 2}, {"_Stars", 2}},
                                                {{"_ArrowsUsed", 3}, {"_Stars", 1}}})},
        {"_BackgroundMaterial", "Sky"},
        {"_LevelMessage", ""}};
    level.m_IsOpen = true;
    return level;
}

bool OpenEditedLevel(int index, const fs::path& contentDir, const fs::path& saveDir, EditedLevel& out,
                     std::string& error) {
    // What was saved before wins over the shipped content: the save folder's table and level files first.
    std::error_code ec;
    // One table is used whole; the two are not merged. That works because SaveEditedLevel starts a
    // new save folder's table from a full copy of the content one.
    const fs::path tableFile =
        fs::exists(saveDir / "levels.json", ec) ? saveDir / "levels.json" : contentDir / "levels.json";
    OrderedJson table;
    if (!ReadJsonFile(tableFile, table, error)) return false;
    if (!table.contains("m_LevelData") || !table["m_LevelData"].is_array() || index < 0 ||
        index >= static_cast<int>(table["m_LevelData"].size())) {
        error = "there is no level " + std::to_string(index + 1) + " in " + tableFile.string();
        return false;
    }
    const OrderedJson& record = table["m_LevelData"][static_cast<size_t>(index)];
    const std::string templateName = TemplateOf(record);
    if (templateName.empty()) {
        error = "level " + std::to_string(index + 1) + " names no level template";
        return false;
    }
    std::vector<fs::path> files;
    // The order of this list decides which file wins: a saved file comes before a shipped one that
    // defines the same template. Names are sorted within each folder because directory iteration
    // has no fixed order. A folder that does not exist yet adds no files, as the error code makes
    // the iterator empty.
    for (const fs::path& dir : {saveDir, contentDir}) {
        std::vector<fs::path> inDir;
        for (const auto& e : fs::directory_iterator(dir / "templates" / "levels", ec))
            if (e.is_regular_file() && e.path().extension() == ".json") inDir.push_back(e.path());
        std::sort(inDir.begin(), inDir.end());
        files.insert(files.end(), inDir.begin(), inDir.end());
    }
    for (const fs::path& file : files) {
        OrderedJson doc;
        // An unreadable file met before the match ends the search with its own error; it is not
        // skipped.
        if (!ReadJsonFile(file, doc, error)) return false;
        // The match is on the template's name, not the file's, so the stem may differ from it. The
        // stem is kept in m_FileName, and a later save writes under it.
        if (!doc.is_object() || doc.value("name", "") != templateName) continue;
        EditedLevel level;
        level.m_FileName = file.stem().string();
        level.m_LevelIndex = index;
        level.m_ContentDir = contentDir;
        level.m_SaveDir = saveDir;
        level.m_Record = record;
        if (doc.contains("children") && doc["children"].is_array())
            for (const OrderedJson& child : doc["children"]) level.m_Entries.push_back(child);
        // Moved only after the children have been copied out of doc. The caller's level is
        // assigned last, so a failed open leaves it untouched.
        level.m_Root = std::move(doc);
        level.m_IsOpen = true;
        out = std::move(level);
        return true;
    }
    error = "no file under " + (saveDir / "templates" / "levels").string() + " or " +
            (contentDir / "templates" / "levels").string() + " defines " + templateName;
    return false;
}

std::string NextNewLevelName(const fs::path& contentDir, const fs::path& saveDir) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        // Pads to two digits: 7 gives "level_07" and 12 gives "level_12".
        const std::string name = (n < 10 ? "level_0" : "level_") + std::to_string(n);
        // The loaded templates are checked as well as the files, because a file with another stem
        // may define the same template name.
        const bool used = fs::exists(saveDir / "templates" / "levels" / (name + ".json"), ec) ||
                          fs::exists(contentDir / "templates" / "levels" / (name + ".json"), ec) ||
                          vt::TemplateLibrary::Main().Has(TemplateNameFor(name));
        if (!used) return name;
    }
}

bool CheckLevelFileName(const std::string& name, std::string& error) {
    // The cast matters for bytes above 127: passing a negative char to isalnum is undefined.
    const bool ok = !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (!ok)
        error =
            "A level file name is letters, digits, '_' and '-' only (it stays in the levels folder), not '" +
            name + "'";
    return ok;
}

// Works on local objects until each check has passed, so a failure leaves both the caller's record
// and the previous play library as they were.
bool BuildPlayableLevel(const EditedLevel& level, LevelData& record, std::string& error) {
    auto library = std::make_unique<vt::TemplateLibrary>();
    const OrderedJson doc = level.TemplateJson();
    const std::string source = (fs::path("templates") / "levels" / (level.m_FileName + ".json")).string();
    if (!library->LoadText(doc.dump(), source, error)) return false;
    if (!library->Link(error)) return false;
    const vt::GameObject* root = library->Get(doc.value("name", ""));
    if (!root) {
        error = source + ": the level template has no name";
        return false;
    }
    // The record without what it spawns, read as the level table reads it; then it spawns this template.
    OrderedJson bare = level.m_Record;
    // The table reader gets no obstacle reference to resolve; the template is in the new library
    // and is attached by pointer below.
    bare["_ObstacleData"] = OrderedJson::array();
    std::vector<LevelData> read;
    if (!ReadLevelTable(OrderedJson{{"m_LevelData", OrderedJson::array({bare})}}.dump(), "levels.json", read,
                        error, LevelRecords::WithoutObjects))
        return false;
    record = read.at(0);
    record._ObstacleData = {{{0, 0, 0}, const_cast<vt::GameObject*>(root)}};
    // Handing over the unique_ptr does not move the library itself, so the root pointer in the
    // record stays valid. The library of the previous build is freed here, which ends the use of
    // records made from it. Saving comes through here too, so it also replaces the play library.
    PlayLibrary() = std::move(library);
    return true;
}

bool SaveEditedLevel(EditedLevel& level, std::string& error) {
    if (!CheckLevelFileName(level.m_FileName, error)) return false;
    const fs::path templateFile = level.m_SaveDir / "templates" / "levels" / (level.m_FileName + ".json");
    const fs::path tableFile = level.m_SaveDir / "levels.json";
    std::error_code ec;
    // Applies to new levels only: an opened level is meant to overwrite its own file.
    if (level.m_LevelIndex < 0 && fs::exists(templateFile, ec)) {
        error =
            templateFile.string() + " already exists: open that level to change it, or choose another name";
        return false;
    }
    const std::string templateName = level.m_Root.value("name", "");
    if (level.m_LevelIndex < 0 && vt::TemplateLibrary::Main().Has(templateName)) {
        error = "the game already has a template named " + templateName + ": choose another file name";
        return false;
    }
    // What the game would read back must load: a reference into a deleted or renamed object fails here.
    LevelData check;
    if (!BuildPlayableLevel(level, check, error)) return false;

    OrderedJson table;
    // The table is read again at each save, so records of other levels keep what the file holds
    // now, not what it held when this level was opened.
    if (!ReadJsonFile(fs::exists(tableFile, ec) ? tableFile : level.m_ContentDir / "levels.json", table,
                      error))
        return false;
    if (!table.contains("m_LevelData") || !table["m_LevelData"].is_array()) {
        error = tableFile.string() + ": expected {\"m_LevelData\": [...]}";
        return false;
    }
    OrderedJson& records = table["m_LevelData"];
    int index = level.m_LevelIndex;
    // An index past the end, as when the table has become shorter, is appended like a new level.
    // With 20 records the new one gets index 20, shown to the designer as level 21.
    if (index < 0 || index >= static_cast<int>(records.size())) {
        index = static_cast<int>(records.size());
        records.push_back(level.m_Record);
    } else {
        records[static_cast<size_t>(index)] = level.m_Record;
    }
    // The template goes first: if this write fails, the table does not yet name a level whose file
    // is missing.
    if (!WriteFileAtomically(templateFile, vt::CanonicalJson(level.TemplateJson()), error)) return false;
    if (!WriteFileAtomically(tableFile, vt::CanonicalJson(table), error)) return false;
    // Set only after both writes, so a new level whose save failed still counts as new.
    level.m_LevelIndex = index;
    return true;
}

}  // namespace vantrel
