// Level progress start-up and upkeep: UnlockLevels builds the progress store on its first frame,
// LevelModifier renumbers stored records.
#pragma once

#include <string>
#include <vector>

#include "core/level_info.h"
#include "platform/component.h"

namespace vantrel {

// On its first frame: builds the progress list from m_LevelJson (one record per level of the table), then
// brings in the stored "LevelInfo" document so scores, stars and unlocked levels survive a restart. With
// no usable stored document (none yet, or damaged and moved aside) the progress is rebuilt from the level
// the player has reached. Every level up to the one reached is unlocked; with m_UnlockAllLevels, every
// level. The result is stored.
class UnlockLevels : public vt::Behaviour<UnlockLevels> {
public:
    std::string m_LevelJson;
    bool m_UnlockAllLevels = true;

    template <class F>
    void Fields(F& f) {
        f.Field("m_LevelJson", m_LevelJson);
        f.Field("m_UnlockAllLevels", m_UnlockAllLevels);
    }

    void Start() override;
};

// On its first frame: adds 1 to the level number of every stored record from the 49th on, and stores the
// list again. Each start renumbers again.
class LevelModifier : public vt::Behaviour<LevelModifier> {
public:
    static inline std::vector<LevelInfo> mLevelInfo;

    template <class F>
    void Fields(F&) {}

    void Start() override;
};

}  // namespace vantrel
