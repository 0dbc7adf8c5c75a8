/*
 * Takes a run from its parsed command line to a loaded first scene. AddGameModules fits out the
 * engine, StartServices opens preferences, loads content and registers the scenes, and
 * LoadFirstScene then picks a scene by name, so it has to come after the registration. Failures in
 * the last two are logged and passed back as false, while a bad service address is dropped and the
 * run goes on.
 */
#include "startup.h"

#include <cstdlib>

#include "game_content.h"
#include "game_wiring.h"
#include "gameplay_scene.h"
#include "level_editor_builder.h"
#include "platform/audio/audio_module.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/pointer_collider_module.h"
#include "platform/prefs.h"
#include "platform/services/http.h"
#include "platform/services/remote_config_service.h"
#include "platform/time.h"
#include "platform/tween/tween_module.h"
#include "platform/ui/ui_event_system.h"
#include "scenes.h"
#include "screen_preview.h"
#include "services/leaderboard_manager.h"
#include "ui/text_size.h"

namespace vantrel {

void AddGameModules(vt::Engine& engine, bool soundDevice) {
    engine.AddModule<vt::UIEventSystem>();
    engine.AddModule<vt::PointerColliderModule>();
    engine.AddModule<vt::PhysicsModule>();
    engine.AddModule<vt::TweenModule>();
    engine.AddModule<vt::AudioModule>(soundDevice ? vt::AudioDevice::SdlMixer : vt::AudioDevice::Silent);
}

bool StartServices(const CommandLine& cl) {
    vt::Prefs::Open(vt::ResolveDataDir(cl.dataDir));
    text_size::ApplyStored();
    // The test is for a seed being present, not for its value, so a seed of 0 also fixes the
    // random sequence.
    if (cl.seed) vt::Random::InitState(*cl.seed);
    std::string error;
    if (!LoadGameContent(ContentDir(), error)) {
        vt::Log::Error("The game's content could not be loaded: " + error);
        return false;
    }
    RegisterScenes();
    StartOutsideServices(cl);
    return true;
}

namespace {
// The flag's address, else the variable's; one that is not http:// or https:// is logged and dropped.
std::string ServiceAddress(const std::string& flag, const char* variable, const char* what) {
    std::string url = flag;
    // An empty flag counts as not given. A flag that is present but malformed does not fall back
    // to the variable: it ends in an empty address below.
    if (url.empty())
        if (const char* env = std::getenv(variable)) url = env;
    // No address at all is a normal case, so it returns before the check and logs nothing.
    if (url.empty()) return url;
    std::string origin, path, error;
    // The split serves as a check; its origin and path are discarded and the whole address is
    // returned.
    if (!vt::Http::SplitUrl(url, origin, path, error)) {
        vt::Log::Error(std::string("The ") + what + " address is ignored: " + error);
        return {};
    }
    return url;
}
}  // namespace

void StartOutsideServices(const CommandLine& cl) {
    vt::RemoteConfigService::SetAddress(
        ServiceAddress(cl.configUrl, "VANTREL_CONFIG_URL", "remote configuration"));
    LeaderboardManager::m_OnlineLeaderboardURL =
        ServiceAddress(cl.leaderboardUrl, "VANTREL_LEADERBOARD_URL", "online leaderboard");
    InstallPermissionDialog();
}

bool LoadFirstScene(vt::Engine& engine, const CommandLine& cl) {
    // 0 stands for no level asked for; the tests below look for a number above 0.
    int level = 0;
    std::string error;
    if (!LevelToStart(cl, LevelTable().size(), level, error)) {
        vt::Log::Error(error);
        return false;
    }
    int editLevel = 0;
    if (!LevelToEdit(cl, LevelTable().size(), editLevel, error)) {
        vt::Log::Error(error);
        return false;
    }
    if (editLevel > 0 && !OpenLevelForEditing(editLevel, error)) {
        vt::Log::Error("--edit-level: " + error);
        return false;
    }
    // The flags that act on a level in play start straight in the gameplay scene, past the policy gate.
    const bool playNow = level > 0 || !cl.show.empty();
    // The order decides between competing flags: --scene beats an edited level, which beats play.
    // With level 5 alone the gameplay scene loads; with level 5 and edit level 3 the editor loads,
    // and StartAtLevel still runs on it.
    const std::string scene = !cl.scene.empty()          ? cl.scene
                              : editLevel > 0            ? std::string(kLevelEditorScene)
                              : (playNow || cl.timeMode) ? std::string(kGamePlayScene)
                                                         : kFirstScene;
    if (!engine.LoadSceneNow(scene)) return false;
    // With --show and no --level, this passes level 0.
    if (playNow && !StartAtLevel(engine.scene(), level)) {
        vt::Log::Error("--level starts a level of the " + std::string(kGamePlayScene) +
                       " scene; the scene '" + scene + "' has no levels");
        return false;
    }
    if (cl.timeMode && !StartInTimeMode(engine.scene())) {
        vt::Log::Error("--time-mode plays the " + std::string(kGamePlayScene) + " scene; the scene '" +
                       scene + "' has no levels");
        return false;
    }
    if (!cl.show.empty()) AddScreenPreview(engine.scene(), cl.show);
    return true;
}

}  // namespace vantrel
