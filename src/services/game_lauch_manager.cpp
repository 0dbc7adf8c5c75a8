#include "services/game_lauch_manager.h"

#include "items/skins_manager.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace vantrel {

void GameLauchManager::Awake() {
    SkinsManager* skins = m_SkinManager ? m_SkinManager.get() : SkinsManager::Instance.get();
    if (!skins) {
        // Not counted: the next start with a skin manager is still treated as the first.
        vt::Log::Error("The launch counter found no skin manager; the skin unlock data is not set up");
        return;
    }
    const int launches = vt::Prefs::GetInt(mLauchNumberKey, 0);
    if (launches == 0)
        skins->InitializeLockData();
    else
        skins->ReadUnlockData();
    vt::Prefs::SetInt(mLauchNumberKey, launches + 1);
}

}  // namespace vantrel
