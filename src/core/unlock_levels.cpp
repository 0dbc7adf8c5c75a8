/*
 * Start-up work on level progress, done by two separate behaviours. UnlockLevels fills the shared
 * LevelInfo list, restores into it, clears locks and stores the result. LevelModifier bypasses
 * that list: it edits the stored text directly and keeps its own copy of the records in
 * mLevelInfo.
 */
#include "core/unlock_levels.h"

#include <algorithm>

#include "core/level_manager.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/prefs.h"

namespace vantrel {

void UnlockLevels::Start() {
    // Leaving here when the table cannot be built keeps a partial list from being stored over the
    // player's progress.
    if (!LevelInfo::Init(m_LevelJson)) return;
    std::string movedTo;
    if (!LevelInfo::RestoreStored(movedTo) && movedTo.empty())
        vt::Log::Info("No stored level progress: starting it from the level reached");
    // The level the player resumes at is always playable, and all of them once the last was completed.
    const bool reachedLast = vt::Prefs::GetInt(LevelManager::MAX_LEVEL_REACHED, 0) != 0;
    // A zero-based index: a stored 4 unlocks records 0 to 4, and the default 0 still unlocks the
    // first.
    const int reached = vt::Prefs::GetInt(LevelManager::LEVEL_NUMBER, 0);
    for (int i = 0; i < LevelInfo::GetLevelCount(); ++i)
        if (reachedLast || i <= reached) LevelInfo::GetLevelInfo(i)->_IsLocked = false;
    if (m_UnlockAllLevels)
        LevelInfo::UnlockAllLevels();
    else
        LevelInfo::SaveLevelInfo();
}

void LevelModifier::Start() {
    const std::string stored = vt::Prefs::GetString(LevelInfo::kPrefsKey, "");
    if (stored.empty()) return;
    std::string error;
    std::optional<std::vector<LevelInfo>> records = JsonHelper::GetJsonArray<LevelInfo>(stored, error);
    if (!records) {
        // Rewriting it would lose what is left of it.
        vt::Log::Error("Stored level progress is damaged (" + error + "); left it as it is");
        return;
    }
    mLevelInfo = std::move(*records);
    for (size_t i = 48; i < mLevelInfo.size(); ++i)
        mLevelInfo[i]._LevelNumber = vt::Mathf::AddClamped(mLevelInfo[i]._LevelNumber, 1);
    vt::Prefs::SetString(LevelInfo::kPrefsKey, JsonHelper::ConvertToJson(mLevelInfo));
}

}  // namespace vantrel
