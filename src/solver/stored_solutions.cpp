/*
 * Loads and saves the stored shots and puts star thresholds into the level table. Both files are
 * parsed whole into ordered JSON, checked by hand, and written back as canonical text through
 * WriteText. LoadSolutions and SolutionsText lean on the shot's own JSON functions, while
 * RewriteLevelStars takes its thresholds from StarsFor. Functions that can fail return false and
 * fill in an error that names the file.
 */
#include "solver/stored_solutions.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/content/canonical_json.h"

namespace vantrel::solver {

namespace {
using Json = nlohmann::ordered_json;

bool ReadJson(const std::filesystem::path& file, Json& doc, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // turns into an ordinary error.
    doc = Json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        error = file.string() + ": not valid JSON";
        return false;
    }
    return true;
}

// Writes a neighbouring file first and then renames it over the real one, so the old content stays
// in place until the new text has been written out.
bool WriteText(const std::filesystem::path& file, const std::string& text, std::string& error) {
    const std::filesystem::path temp = file.string() + ".writing";
    {
        // The inner block closes the stream before the rename; some systems refuse to rename a
        // file that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            error = file.string() + ": cannot be written";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = file.string() + ": cannot be written (" + ec.message() + ")";
        return false;
    }
    return true;
}
}  // namespace

// The output is emptied first, and on a fault it holds only the entries before the bad one, so
// callers should use it only on success.
bool LoadSolutions(const std::filesystem::path& file, std::vector<StoredSolution>& out, std::string& error) {
    out.clear();
    Json doc;
    if (!ReadJson(file, doc, error)) return false;
    const std::string name = file.string();
    if (!doc.is_object() || !doc.contains("m_Solutions") || !doc["m_Solutions"].is_array()) {
        error = name + ": needs an object with a list m_Solutions";
        return false;
    }
    const Json& list = doc["m_Solutions"];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "m_Solutions[" + std::to_string(i) + "]";
        const Json& e = list[i];
        StoredSolution s;
        // Each key is tested with contains before it is read, because operator[] on a const object
        // must not be given a missing key.
        if (!e.is_object() || !e.contains("level") || !e["level"].is_string() ||
            e["level"].get<std::string>().empty()) {
            error = name + ": " + at + ".level: needs the level's template name";
            return false;
        }
        s.level = e["level"].get<std::string>();
        // Only a JSON integer passes: 2 is accepted, 2.0 is not.
        if (!e.contains("arrows") || !e["arrows"].is_number_integer() || e["arrows"].get<int>() < 0) {
            error = name + ": " + at + ".arrows: needs a whole number of arrows";
            return false;
        }
        s.arrows = e["arrows"].get<int>();
        if (!e.contains("shots") || !e["shots"].is_array()) {
            error = name + ": " + at + ".shots: needs a list of shots";
            return false;
        }
        for (size_t k = 0; k < e["shots"].size(); ++k) {
            Shot shot;
            std::string why;
            // The path is handed down so the shot's error carries it, as in
            // "m_Solutions[2].shots[0].pull: missing"; the file name is put in front here.
            if (!FromJson(e["shots"][k], at + ".shots[" + std::to_string(k) + "]", shot, why)) {
                error = name + ": " + why;
                return false;
            }
            s.shots.push_back(shot);
        }
        // A level name may occur once. The check runs before the entry is added, so it cannot
        // match itself, and the error names the later of the two.
        if (std::any_of(out.begin(), out.end(),
                        [&](const StoredSolution& o) { return o.level == s.level; })) {
            error = name + ": " + at + ".level: " + s.level + " is stored twice";
            return false;
        }
        out.push_back(std::move(s));
    }
    return true;
}

// Entries keep the order of the vector, and nothing is checked here: a repeated or empty level
// name would be written, and LoadSolutions would then refuse the file.
std::string SolutionsText(const std::vector<StoredSolution>& solutions) {
    Json list = Json::array();
    for (const StoredSolution& s : solutions) {
        Json shots = Json::array();
        for (const Shot& shot : s.shots) shots.push_back(ToJson(shot));
        list.push_back({{"level", s.level}, {"arrows", s.arrows}, {"shots", shots}});
    }
    return vt::CanonicalJson(Json{{"m_Solutions", list}});
}

bool SaveSolutions(const std::filesystem::path& file, const std::vector<StoredSolution>& solutions,
                   std::string& error) {
    return WriteText(file, SolutionsText(solutions), error);
}

// With fewest 2 and budget 5 the loop gives 2 arrows for three stars, 3 for two and 4 for one, and
// the last is then raised to 5. With fewest 3 and budget 3 only the three-star entry remains. The
// result is empty when no win fits the budget.
std::vector<LevelStarsData> StarsFor(int fewest, int budget) {
    std::vector<LevelStarsData> out;
    if (fewest < 1 || budget < fewest) return out;
    for (int stars = 3; stars >= 1; --stars) {
        const int arrows = fewest + (3 - stars);
        if (arrows > budget) break;
        out.push_back({arrows, stars});
    }
    // The list is not empty here: the first pass adds fewest itself, which the check above keeps
    // within the budget.
    out.back()._ArrowsUsed = budget;
    return out;
}

// All changes are made in memory and the file is written once at the end, so a bad index or budget
// part-way leaves the file untouched.
bool RewriteLevelStars(const std::filesystem::path& levelTable, const std::map<int, int>& fewestByIndex,
                       std::string& error) {
    Json doc;
    if (!ReadJson(levelTable, doc, error)) return false;
    if (!doc.is_object() || !doc.contains("m_LevelData") || !doc["m_LevelData"].is_array()) {
        error = levelTable.string() + ": needs an object with a list m_LevelData";
        return false;
    }
    Json& table = doc["m_LevelData"];
    for (const auto& [index, fewest] : fewestByIndex) {
        const std::string at = "m_LevelData[" + std::to_string(index) + "]";
        // The range test must come before the indexing, since operator[] on a non-const JSON array
        // grows the array to reach an index past its end.
        if (index < 0 || index >= static_cast<int>(table.size()) ||
            !table[static_cast<size_t>(index)].is_object()) {
            error = levelTable.string() + ": " + at + ": no such level";
            return false;
        }
        Json& level = table[static_cast<size_t>(index)];
        // A missing budget counts as 0, for which StarsFor returns nothing, so it ends in the
        // error below.
        const int budget = level.value("_NumOfArrows", 0);
        const auto stars = StarsFor(fewest, budget);
        if (stars.empty()) {
            error = levelTable.string() + ": " + at + "._NumOfArrows: " + std::to_string(budget) +
                    " arrows cannot hold a win with " + std::to_string(fewest);
            return false;
        }
        Json list = Json::array();
        for (const LevelStarsData& s : stars)
            list.push_back({{"_ArrowsUsed", s._ArrowsUsed}, {"_Stars", s._Stars}});
        // Replaces the whole old list. In ordered JSON an existing key keeps its place among the
        // level's settings, and a new one goes last.
        level["_LevelStarsData"] = list;
    }
    return WriteText(levelTable, vt::CanonicalJson(doc), error);
}

}  // namespace vantrel::solver
