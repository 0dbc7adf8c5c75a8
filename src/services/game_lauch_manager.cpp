#include "services/game_lauch_manager.h"

#include <algorithm>

#include "items/skins_manager.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/prefs.h"

namespace vantrel {

void GameLauchManager::Awake() {
    SkinsManager* skins = m_SkinManager ? m_SkinManager.get() : SkinsManager::Instance.get();
    if (!skins) {
        // Not counted: the next start with a skin manager is still treated as the first.
        vt::Log::Error("The launch counter found no skin manager; the skin unlock data is not set up");
        return;
    }
    // The first launch is the one with no skin lock data stored yet: a launch count that was lost or damaged
    // must not lock every skin the player unlocked again.
    if (vt::Prefs::HasKey(skins->m_LockDataKey))
        skins->ReadUnlockData();
    else
        skins->InitializeLockData();
    const int launches = std::max(vt::Prefs::GetInt(mLauchNumberKey, 0), 0);
    vt::Prefs::SetInt(mLauchNumberKey, vt::Mathf::AddClamped(launches, 1));
}

}  // namespace vantrel
