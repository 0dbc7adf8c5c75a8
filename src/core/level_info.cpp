/*
 * Holds the lock state, score and stars of the levels in one shared list and mirrors it as JSON
 * under a single preference key. Init fills the list from a table text, and RestoreStored then
 * lays the stored records over it by level number, so Init has to come first: a record that finds
 * no entry is skipped. The methods that change a level or unlock them all write the whole list
 * back at once. Indexes here count from 0, while _LevelNumber counts from 1.
 */
#include "core/level_info.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/log.h"
#include "platform/prefs.h"

namespace vantrel {
namespace {

bool ValidIndex(int levelIndex) { return levelIndex >= 0 && levelIndex < LevelInfo::GetLevelCount(); }

// "LevelInfo.damaged-20250101-093000", with -2, -3... when that key is taken.
std::string FreeDamagedKey() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The stamp takes 15 characters for a four-digit year, plus the terminator, so 32 bytes leave
    // room.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = std::string(LevelInfo::kPrefsKey) + ".damaged-" + stamp;
    std::string key = base;
    // The first test is on the plain key, so a suffix appears only when two copies fall in the
    // same second.
    for (int n = 2; vt::Prefs::HasKey(key); ++n) key = base + "-" + std::to_string(n);
    return key;
}

}  // namespace

bool LevelInfo::Init(const std::string& txt) {
    std::string error;
    std::optional<std::vector<LevelInfo>> list = vt::Json::FromJson<std::vector<LevelInfo>>(txt, error);
    // Text that fails to parse leaves the current list and pIsReady as they were.
    if (!list) {
        vt::Log::Error("Level progress text is not a list of level records: " + error);
        return false;
    }
    mLevelInfo = std::move(*list);
    pIsReady = true;
    return true;
}

// The pointer refers into the list itself, so it must not be kept across an Init, which replaces
// the list.
LevelInfo* LevelInfo::GetLevelInfo(int levelIndex) {
    if (!ValidIndex(levelIndex)) return nullptr;
    return &mLevelInfo[static_cast<size_t>(levelIndex)];
}

void LevelInfo::UnlockLevel(int levelIndex) {
    LevelInfo* info = GetLevelInfo(levelIndex);
    if (!info) return;
    info->_IsLocked = false;
    SaveLevelInfo();
}

void LevelInfo::SaveLevelInfo() { vt::Prefs::SetString(kPrefsKey, JsonHelper::ConvertToJson(mLevelInfo)); }

int LevelInfo::GetHighScore(int levelIndex) {
    const LevelInfo* info = GetLevelInfo(levelIndex);
    // -1 tells a locked or unknown level from an unlocked one whose score is 0.
    if (!info || info->_IsLocked) return -1;
    return info->_Score;
}

void LevelInfo::UpdateLevelInfo(int levelIndex, int score, int stars) {
    LevelInfo* info = GetLevelInfo(levelIndex);
    if (!info) return;
    if (info->_IsLocked) {
        vt::Log::Error("Can't update level info because it is locked");
        return;
    }
    // Overwrites even a better result, unlike RecordWin, which keeps the best of each.
    info->_Score = score;
    info->_Stars = stars;
    SaveLevelInfo();
}

void LevelInfo::UnlockAllLevels() {
    for (LevelInfo& info : mLevelInfo) info._IsLocked = false;
    SaveLevelInfo();
}

void LevelInfo::RecordWin(int levelIndex, int score, int stars) {
    LevelInfo* info = GetLevelInfo(levelIndex);
    if (!info) return;
    info->_IsLocked = false;
    // Score and stars are kept independently: 500 points with 2 stars followed by a win of 300
    // with 3 stars leaves 500 and 3.
    info->_Score = std::max(info->_Score, score);
    info->_Stars = std::max(info->_Stars, std::clamp(stars, 0, 3));
    // After the last level there is no next entry, and only the win itself is saved.
    if (LevelInfo* next = GetLevelInfo(levelIndex + 1)) next->_IsLocked = false;
    SaveLevelInfo();
}

bool LevelInfo::RestoreStored(std::string& movedTo) {
    movedTo.clear();
    const std::string stored = vt::Prefs::GetString(kPrefsKey, "");
    if (stored.empty()) return false;
    std::string error;
    std::vector<std::string> badRecords;
    std::optional<std::vector<LevelInfo>> records;
    if (std::optional<vt::OrderedJson> doc = vt::Json::Parse(stored, error)) {
        if (!doc->is_object() || !doc->contains("array"))
            error = "expected an object with member \"array\"";
        else
            records = vt::Json::FromArrayEach<LevelInfo>((*doc)["array"], error, badRecords);
    }
    if (records && !badRecords.empty()) {
        // A damaged record costs only its own level, which keeps its state from the table; the document
        // as it was is kept for a look by hand.
        movedTo = FreeDamagedKey();
        vt::Prefs::SetString(movedTo, stored);
        std::string faults;
        for (const std::string& f : badRecords) faults += (faults.empty() ? "" : "; ") + f;
        vt::Log::Error("Stored level progress has damaged records (" + faults + "); kept it under \"" +
                       movedTo + "\" and kept every other record");
    }
    if (!records) {
        // Kept, not dropped: the player's progress may still be read out of it by hand.
        movedTo = FreeDamagedKey();
        vt::Prefs::SetString(movedTo, stored);
        vt::Log::Error("Stored level progress is damaged (" + error + "); kept it under \"" + movedTo +
                       "\" and rebuilt it");
        // A non-empty movedTo lets the caller tell damaged progress from none stored, which also
        // returns false.
        return false;
    }
    // Only the list in memory changes here; the stored text stays until the next save. If two
    // records carry the same number, the later one wins.
    for (const LevelInfo& record : *records) {
        // Level numbers count from 1; anything below (the smallest int included) matches no level.
        LevelInfo* info = record._LevelNumber >= 1 ? GetLevelInfo(record._LevelNumber - 1) : nullptr;
        if (!info) continue;  // a level the table no longer has
        info->_IsLocked = record._IsLocked;
        info->_Score = std::max(record._Score, 0);
        info->_Stars = std::clamp(record._Stars, 0, 3);
    }
    return true;
}

}  // namespace vantrel
