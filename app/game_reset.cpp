/*
 * Returns the game's static state to its starting values. Loaded content and asset bundles are
 * dropped first, then the manager handles are cleared, along with static event lists, settings and
 * the edited level. The hook is a plain function, so it depends on no scene object.
 */
#include "game_reset.h"

#include "ads/ads_manager.h"
#include "ads/full_screen_pause.h"
#include "audio/sound_manager.h"
#include "bow/bow_manager.h"
#include "core/currency_manager.h"
#include "core/game_manager.h"
#include "core/level_info.h"
#include "core/level_manager.h"
#include "core/unlock_levels.h"
#include "editor/edited_level.h"
#include "effects/resource_load_manager.h"
#include "effects/vfx_manager.h"
#include "game_content.h"
#include "items/skins_manager.h"
#include "items/unlock_item_refrence_manager.h"
#include "platform/ads/ad_network.h"
#include "platform/process_state.h"
#include "powerups/booster_manager.h"
#include "services/leaderboard_ids.h"
#include "services/leaderboard_manager.h"
#include "services/remote_config.h"
#include "services/remote_config_manager.h"
#include "ui/ui_manager.h"

namespace vantrel {

void ResetGameState() {
    UnloadGameContent();
    ResourceLoadManager::UnloadAll();

    // The scene wiring tests the handles it uses before each call, so an event that fires while
    // they are null does nothing.
    GameManager::pInstance = nullptr;
    LevelManager::m_PinchGestureDisplayTime = 0;
    LevelInfo::Clear();
    LevelModifier::mLevelInfo.clear();
    CurrencyManager::pInstance = nullptr;
    BowManager::pInstance = nullptr;
    BoosterManager::pInstance = nullptr;
    SkinsManager::Instance = nullptr;
    UnlockItemRefrenceManager::pInstance = nullptr;
    UIManager::Instance = nullptr;
    VfxManager::Instance = nullptr;
    AdsManager::instance = nullptr;
    ResetFullScreenAd();
    vt::AdNetwork::SetCurrent(nullptr);
    SoundManager::mInstance = nullptr;
    SoundManager::SetSfxVolume(1.0f, false);
    // This event list is static and outlives a scene, so subscribers left in it could still be
    // called in the next run.
    RemoteConfigManager::OnRemoteConfigInitialized.Clear();
    // Assigning a fresh value restores all the fields at once, so nothing set in an earlier run
    // lingers.
    Constant::RemoteConfig = RemoteConfig{};
    LeaderboardManager::OnShowLeaderboard.Clear();
    LeaderboardManager::m_LeaderBoardId = LeaderboardIds::leaderboard_leaderboard;
    LeaderboardManager::m_OnlineLeaderboardURL.clear();
    LeaderboardManager::m_OnlineTimeoutSeconds = 3.0f;
    ResetEditedLevel();
}

void AddGameResetHook() { vt::AddResetHook(&ResetGameState); }

}  // namespace vantrel
