// The per-level progress record (level number, locked flag, best score, stars) and the static store of
// one record per level that the level list reads. Every change is written to the preference store under
// "LevelInfo" as {"array":[records...]}.
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace vantrel {

struct LevelInfo {
    int _LevelNumber = 0;
    bool _IsLocked = false;
    int _Score = 0;
    int _Stars = 0;

    LevelInfo() = default;
    // highScore is not kept.
    LevelInfo(int levelNumber, bool isLocked, int score, int /*highScore*/, int stars)
        : _LevelNumber(levelNumber), _IsLocked(isLocked), _Score(score), _Stars(stars) {}
    bool operator==(const LevelInfo&) const = default;

    static constexpr const char* kPrefsKey = "LevelInfo";

    // The records in level order: empty, and not ready, until Init builds a list.
    static std::vector<LevelInfo> mLevelInfo;  // defined below the class, where LevelInfo is complete
    static inline bool pIsReady = false;

    // Parses txt, a JSON array of records, into the list; the list becomes ready. Text that is not such an
    // array is logged and leaves the list and the ready flag as they were (returns false).
    static bool Init(const std::string& txt);
    // The record at this zero-based index, or nullptr outside the list.
    static LevelInfo* GetLevelInfo(int levelIndex);
    // Clears the lock of a valid index and saves; an invalid index does nothing.
    static void UnlockLevel(int levelIndex);
    // Writes the whole list to "LevelInfo".
    static void SaveLevelInfo();
    // -1 while locked (or for an index with no record), else the recorded score.
    static int GetHighScore(int levelIndex);
    // Sets score and stars of an unlocked record and saves; a locked record logs an error and keeps all.
    static void UpdateLevelInfo(int levelIndex, int score, int stars);
    static void UnlockAllLevels();
    static int GetLevelCount() { return static_cast<int>(mLevelInfo.size()); }

    // A won level: it is unlocked, keeps the better of its recorded and new score and stars, and the level
    // after it is unlocked; saved once. An index with no record does nothing.
    static void RecordWin(int levelIndex, int score, int stars);
    // Brings the stored "LevelInfo" document into the list built by Init: locks, scores and stars of the
    // levels it holds, matched by level number. A document that cannot be read is kept under another key
    // (returned through movedTo) and changes nothing; one with some damaged records is kept the same way
    // while every other record is brought in. Returns false when there was no usable document.
    static bool RestoreStored(std::string& movedTo);
    // Back to the empty list that is not ready (a new process).
    static void Clear() {
        mLevelInfo.clear();
        pIsReady = false;
    }
};
inline std::vector<LevelInfo> LevelInfo::mLevelInfo;
VT_JSON_FIELDS(LevelInfo, _LevelNumber, _IsLocked, _Score, _Stars)

// The stored form of a list: an object whose one member "array" holds the elements.
template <class T>
struct Wrapper {
    std::vector<T> array;
};

template <::vt::json_detail::JsonValue J, class T>
void to_json(J& j, const Wrapper<T>& value) {
    j = J::object();
    ::vt::json_detail::WriteMember(j, "array", value.array);
}
// A document without "array" is not a stored list: it reads as an error, not as an empty one.
template <::vt::json_detail::JsonValue J, class T>
void from_json(const J& j, Wrapper<T>& value) {
    ::vt::json_detail::ExpectObject(j);
    if (j.find("array") == j.end()) throw ::vt::json_detail::ReadError("missing member \"array\"");
    ::vt::json_detail::ReadMember(j, "array", value.array);
}

struct JsonHelper {
    // The compact wrapper form of the list.
    template <class T>
    static std::string ConvertToJson(const std::vector<T>& obj) {
        return vt::Json::ToJson(Wrapper<T>{obj});
    }
    // The elements of a document in the wrapper form; anything else gives none and says why in error.
    template <class T>
    static std::optional<std::vector<T>> GetJsonArray(const std::string& json, std::string& error) {
        std::optional<Wrapper<T>> wrapper = vt::Json::FromJson<Wrapper<T>>(json, error);
        if (!wrapper) return std::nullopt;
        return std::move(wrapper->array);
    }
};

}  // namespace vantrel
