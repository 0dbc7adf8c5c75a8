#include "gameplay_scene.h"

#include <algorithm>
#include <string>

#include "ad_screens.h"
#include "ads/ads_manager.h"
#include "art/palette.h"
#include "audio/sound_bank.h"
#include "audio/sound_manager.h"
#include "bow/bow_manager.h"
#include "core/currency_manager.h"
#include "core/game_manager.h"
#include "core/level_info.h"
#include "core/level_manager.h"
#include "core/unlock_levels.h"
#include "dialogs_builder.h"
#include "effects/vfx_manager.h"
#include "end_screens_builder.h"
#include "game_content.h"
#include "game_wiring.h"
#include "hud_builder.h"
#include "items/skin_preview_popup.h"
#include "items/skins_manager.h"
#include "items/ui_skin_unlock.h"
#include "items/unlock_item_refrence_manager.h"
#include "leaderboard_builder.h"
#include "menu_builder.h"
#include "options_builder.h"
#include "platform/audio/audio_source.h"
#include "platform/camera.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/background_renderer.h"
#include "platform/render/gradient.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "powerups/booster_manager.h"
#include "powerups/reward_manager.h"
#include "powerups/ui_power_up.h"
#include "services/force_update_check.h"
#include "services/game_lauch_manager.h"
#include "services/leaderboard_manager.h"
#include "services/notify.h"
#include "services/push_notification_manager.h"
#include "services/remote_config_manager.h"
#include "skin_screens_builder.h"
#include "store_builder.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial_hints_builder.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/screens/ui_powerup_reward_claim_db.h"
#include "ui/screens/ui_reward_progress.h"
#include "ui/screens/ui_score_board.h"
#include "ui/screens/ui_store.h"
#include "ui/ui_back_key.h"
#include "ui/ui_key_focus.h"
#include "ui/ui_main_action.h"
#include "ui/ui_manager.h"
#include "ui/ui_over_level.h"
#include "ui_style.h"

namespace vantrel {
namespace {

constexpr int kTrajectoryDots = 30;  // one flight path of the preview
constexpr int kTrajectoryPaths = 4;  // the most arrows one shot fans into (the split shot)

// Plays a level on the scene's first frame as the main menu's Play does: m_LevelNumber (1-based) without
// storing it as the player's progress, or the level the player has reached when it is 0.
class CommandLinePlay : public vt::Behaviour<CommandLinePlay> {
public:
    int m_LevelNumber = 0;

    void Start() override {
        UIManager* ui = UIManager::Instance.get();
        GameManager* gm = GameManager::pInstance.get();
        if (!ui || !ui->_UIMainMenu || !gm) return;
        if (m_LevelNumber > 0) gm->m_LevelManager->m_StartLevelIndex = m_LevelNumber - 1;
        ui->_UIMainMenu->Play();
    }
};

UIConfirmDB* BuildDialog(vt::Transform& canvas) {
    vt::RectTransform* root = vt::CreateStretched(canvas, "ConfirmDialog");
    auto* dialog = root->gameObject()->AddComponent<UIConfirmDB>();
    dialog->_Visible = false;
    dialog->m_Panel = root->gameObject();

    // Dim the level behind the dialog and catch the pointer there.
    vt::Transform& panel = Card(root->gameObject(), {560, 260});
    dialog->m_TxtDescription =
        BoldLabel(panel, "TxtDescription", "", {480, 130}, {0, 40}, 26, kInk, vt::TextAnchor::MiddleCenter);
    dialog->m_BtnOk = StyledButton(panel, "BtnOk", "OK", "ButtonGreen", {170, 60}, {0, -72})->gameObject();
    dialog->m_BtnOk->AddComponent<UIMainAction>();
    dialog->m_BtnYes =
        StyledButton(panel, "BtnYes", "Yes", "ButtonGreen", {170, 60}, {-100, -72})->gameObject();
    dialog->m_BtnNo = StyledButton(panel, "BtnNo", "No", "ButtonRed", {170, 60}, {100, -72})->gameObject();
    return dialog;
}

}  // namespace

Backdrop BuildSkyAndGrass(vt::Scene& scene) {
    // Camera and backdrop: the sky fills the view; its object also carries the 3D plane the pointer's ray
    // meets behind everything.
    auto* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<vt::Camera>();
    // The smallest size the HUD's zoom allows, so "-" zooms out from the start and "+" waits for it.
    camera->orthographicSize = 7.5f;
    // Levels are laid out for a 16:9 view: a narrower window sees the same width with more sky and
    // grass, a wider one sees more to each side. Every zoom size is taken at that fit.
    camera->fitAspect = 16.0f / 9.0f;
    camera->backgroundColor = palette::kSkyBackdrop;

    auto* background = scene.CreateGameObject("Background");
    background->transform().SetPosition({0, 0, 10});
    auto* sky = background->AddComponent<vt::BackgroundRenderer>();
    sky->SetMaterial({vt::Sprites::Get("Sky")->texture, vt::Color::white()});
    auto* plane = background->AddComponent<vt::BoxCollider>();
    plane->size = {200, 200, 0.2f};

    // Grass along the bottom.
    auto* ground = scene.CreateGameObject("Ground");
    ground->transform().SetPosition({0, -6.6f, 5});
    auto* grass = ground->AddComponent<vt::BackgroundRenderer>();
    grass->fillView = false;
    // Far deeper and wider than any view, so no zoom at any window shape shows what lies beyond it.
    grass->worldRect = {-200, -100, 400, 100.6f};
    grass->SetMaterial({vt::Sprites::Get("Pixel")->texture, palette::kGrass});
    return {cam, sky, ground};
}

void BuildGamePlay(vt::Scene& scene) {
    vt::TemplateLibrary& templates = vt::TemplateLibrary::Main();

    const Backdrop backdrop = BuildSkyAndGrass(scene);
    vt::GameObject* cam = backdrop.camera;
    vt::BackgroundRenderer* sky = backdrop.sky;
    vt::GameObject* ground = backdrop.ground;
    // The grass's lip, and its top that arrows stick in.
    auto* lip = ground->AddComponent<vt::LineRenderer>();
    lip->SetPositions({{-40, -6.0f, 0}, {40, -6.0f, 0}});
    lip->SetWidth(0.12f);
    lip->SetColor(palette::kGrassEdge);
    ground->AddComponent<vt::BoxCollider2D>()->SetSize({80, 1.2f});

    // The pool of trajectory dots, parked out of sight.
    auto* dotsRoot = scene.CreateGameObject("TrajectoryDots");
    std::vector<vt::Ref<vt::GameObject>> dots;
    for (int i = 0; i < kTrajectoryDots * kTrajectoryPaths; ++i) {
        auto* dot = dotsRoot->CreateChild("Dot_" + std::to_string(i));
        dot->transform().SetPosition({-1000, -1000, -1000});
        dot->transform().SetLocalScale({0.6f, 0.6f, 1});
        auto* r = dot->AddComponent<vt::SpriteRenderer>();
        r->sprite = vt::Sprites::Get("Dot");
        r->color = vt::Color::white().WithAlpha(1.0f - 0.025f * static_cast<float>(i % kTrajectoryDots));
        r->sortingOrder = 6;
        dots.emplace_back(dot);
    }
    auto* bowPoint = scene.CreateGameObject("BowPoint");

    // Sound: one source per kind.
    auto* sound = scene.CreateGameObject("SoundManager");
    auto* soundManager = sound->AddComponent<SoundManager>();
    auto* music = sound->AddComponent<vt::AudioSource>();
    music->SetLoop(true);
    music->SetClip(SoundBank::Get("MusicLoop"));
    music->Play();
    soundManager->m_SoundTypeInfo = {{SoundType::OneShotSFX, sound->AddComponent<vt::AudioSource>()},
                                     {SoundType::LoopSFX, sound->AddComponent<vt::AudioSource>()},
                                     {SoundType::Music, music}};

    // Screens.
    vt::Canvas* canvas = vt::CreateCanvas(scene, "GameCanvas", 0);
    auto* ui = canvas->gameObject()->AddComponent<UIManager>();
    canvas->gameObject()->AddComponent<UIBackKey>();
    canvas->gameObject()->AddComponent<UIKeyFocus>();
    UIGamePlay* hud = BuildHud(canvas->transform());
    hud->gameObject()->AddComponent<UIOverLevel>();
    ui->_UIGamePlay = hud;
    // The power-up panel is part of the HUD: under every screen that opens over the level.
    UIPowerUp* powerUps = BuildPowerUpPanel(canvas->transform());
    powerUps->gameObject()->AddComponent<UIOverLevel>();
    // The screens a level brings (a level timer's) go here: over the HUD, under every other screen.
    vt::GameObject* levelScreens = vt::CreateStretched(canvas->transform(), "LevelScreens")->gameObject();
    // The tutorial hints: over the HUD and the level's screens, under the end screens and the dialogs, so
    // a question or a level's end always comes before a lesson.
    BuildTutorialHints(canvas->transform());
    EndScreens endScreens = BuildEndScreens(canvas->transform(), *ui);
    BuildMenus(canvas->transform(), *ui, static_cast<int>(LevelTable().size()));
    auto* scoreBoard =
        vt::CreateRect(canvas->transform(), "ScoreBoard")->gameObject()->AddComponent<UIScoreBoard>();
    scoreBoard->_Visible = false;  // no part of the game shows it
    SkinScreens skinScreens = BuildSkinScreens(canvas->transform(), *ui);
    endScreens.levelComplete->m_UISkinUnlock = skinScreens.skinUnlock;
    UIStore* store = BuildStore(canvas->transform(), *ui);

    // The managers.
    auto* managers = scene.CreateGameObject("GameManager");
    // The tutorial steps are content: what each step switches on and off.
    TutorialManager* tutorials = nullptr;
    if (const vt::GameObject* steps = templates.Get("Tutorials"))
        tutorials = scene.Instantiate(*steps)->GetComponent<TutorialManager>();
    if (!tutorials) tutorials = managers->AddComponent<TutorialManager>();
    managers->AddComponent<CurrencyManager>();
    managers->AddComponent<AdsManager>();
    // The advertisements come from the local network, drawn over every screen; the HUD keeps clear of
    // the banner.
    LocalAdScreens* adScreens = BuildAdScreens(scene, *managers);
    adScreens->m_ClearOfBanner = {hud->GetComponent<vt::RectTransform>(),
                                  powerUps->GetComponent<vt::RectTransform>()};
    auto* levels = managers->AddComponent<LevelManager>();
    levels->m_LevelData = LevelTable();
    levels->m_BgRenderer = sky;
    // The progress list: one record per level of the table; levels unlock as the player reaches them.
    auto* progress = managers->AddComponent<UnlockLevels>();
    progress->m_LevelJson = levels->CreateLevelInfo();
    progress->m_UnlockAllLevels = false;
    ConnectEndScreens(endScreens, levels);
    // Left-handed play moves the HUD's corner groups as each level is built mirrored or not.
    levels->OnLevelMirror.Add(AddHudSides(*hud, *powerUps), &HudSides::Show);
    UIOptionsV2* settings = BuildOptionsScreen(canvas->transform(), *ui, levels);
    settings->m_UIStoreV2 = ui->_UIStoreV2;
    hud->m_UIStoreV2 = ui->_UIStoreV2;
    // The question dialog goes over every other screen.
    hud->m_UIConfirmDB = BuildDialog(canvas->transform());
    SetStoreDialog(*store, hud->m_UIConfirmDB);
    // After the question dialog: the older settings dialog is a kind of it, and the game finds the
    // question dialog as the first of its kind in the scene.
    BuildSmallDialogs(canvas->transform());
    auto* skins = managers->AddComponent<SkinsManager>();
    skins->m_ItemsConfig = ItemsCatalogue();
    skins->m_SkinsPreviewPopup = BuildSkinPreview(scene, canvas->transform(), *cam);
    // Every level's progress bar fills towards the next bow skin.
    managers->AddComponent<UnlockItemRefrenceManager>()->m_ItemsManagerRefrenceList = {
        {0, std::max(levels->mMaxLevels(), 1) - 1, skins}};
    // The launch counter sets up the skin unlock data as it wakes: it gets its skin manager first.
    auto* launches = scene.CreateGameObject("GameLauchManager");
    launches->SetActive(false);
    launches->AddComponent<GameLauchManager>()->m_SkinManager = skins;
    launches->SetActive(true);
    // The outside world: remote configuration and the forced update, notifications, the sign-in.
    auto* services = scene.CreateGameObject("Services");
    auto* remoteConfig = services->AddComponent<RemoteConfigManager>();
    auto* updateCheck = services->AddComponent<ForceUpdateCheck>();
    updateCheck->RemoteConfigManager = remoteConfig;
    services->AddComponent<PushNotificationManager>();
    services->AddComponent<Notify>()->m_Content = {
        "Your bow is strung and the targets are waiting.",
        "A new level is ready for you. One shot is all it takes!",
        "Come back and burst a few targets today.",
    };
    services->AddComponent<LeaderboardManager>();
    auto* bows = managers->AddComponent<BowManager>();
    bows->m_ParabolaPoints = dots;
    bows->m_BowPointToFollow = bowPoint;
    bows->m_TutorialManager = tutorials;
    auto* game = managers->AddComponent<GameManager>();
    game->m_LevelManager = levels;
    game->m_BowManager = bows;
    game->m_TutorialManager = tutorials;
    game->m_LevelScreens = levelScreens;
    game->m_DefaultArrowTemplate = templates.Get("Arrow");
    game->m_LevelFailReasonList = {{eLevelFailReason::OutOfArrow, vt::Sprites::Get("Bow")},
                                   {eLevelFailReason::NonShootingItems, vt::Sprites::Get("Heart")},
                                   {eLevelFailReason::LevelTimeOver, vt::Sprites::Get("Ring")},
                                   {eLevelFailReason::WrongSequence, vt::Sprites::Get("Target_Red")},
                                   {eLevelFailReason::TargetsEscaped, vt::Sprites::Get("Target_Blue")}};
    // The power-up catalogue: the two HUD power-ups.
    auto* rewards = managers->AddComponent<RewardManager>();
    rewards->m_PowerupInfo = {{RewardManager::kHammer, vt::Sprites::Get("IconHammer"), powerUps->m_BtnHammer,
                               false, 60, "HammerButtonPress", templates.Get("HammerPowerUp")},
                              {RewardManager::kLongTrajectoryHint, vt::Sprites::Get("IconLongTrajectory"),
                               powerUps->m_BtnLongTrajectoryArrow, false, 40, "LongTrajectoryArrow",
                               templates.Get("Arrow_LongTrajectory")}};
    rewards->m_UIPowerUp = powerUps;
    rewards->m_TutorialManager = tutorials;
    // The hammer lesson's pulsing ring, one of the tutorial steps' own objects.
    if (vt::Transform* hint = tutorials->transform().Find("HammerHint"))
        rewards->m_HammerControl = hint->gameObject();
    rewards->m_UIStore = store;
    WireGame({game, bows, skins, rewards, powerUps, scoreBoard});
    auto* boosters = managers->AddComponent<BoosterManager>();
    boosters->m_SplitShotArrow = templates.Get("Arrow_Split");
    boosters->m_GhostArrow = templates.Get("Arrow_Ghost");
    game->m_LevelCompleteSFX = SoundBank::Get("LevelComplete");
    managers->AddComponent<VfxManager>()->birdHitVfx = templates.Get("BirdHitEffect");
    // Confetti from both top corners when a level is won.
    for (float side : {-1.0f, 1.0f}) {
        auto* confetti = scene.CreateGameObject(side < 0 ? "ConfettiLeft" : "ConfettiRight");
        confetti->transform().SetPosition({11.5f * side, 7.2f, 0});
        auto* fx = confetti->AddComponent<vt::ParticleEffect>();
        fx->playOnAwake = false;
        fx->loop = false;
        fx->duration = 0.6f;
        fx->emissionRate = 90;
        fx->direction = side < 0 ? -60.0f : -120.0f;
        fx->spread = 50;
        fx->startSpeedMin = 5, fx->startSpeedMax = 11;
        fx->startLifetimeMin = 1.4f, fx->startLifetimeMax = 2.2f;
        fx->startSizeMin = 0.12f, fx->startSizeMax = 0.24f;
        fx->gravity = {0, -6};
        fx->drag = 0.6f;
        fx->sprite = vt::Sprites::Get("RoundedRect");
        fx->colorOverLifetime =
            vt::Gradient({{palette::kYellow.light, 0}, {palette::kRed.base, 0.5f}, {palette::kBlue.base, 1}},
                         {{1, 0}, {1, 0.8f}, {0, 1}});
        fx->sortingOrder = 20;
        game->m_LevelCompleteParticles.emplace_back(fx);
    }
    ConnectMainMenu(*ui, sky, hud->m_UIConfirmDB.get());
    BuildLeaderboard(canvas->transform());
    vt::Ref<UIMainMenu> menu = ui->_UIMainMenu;
    updateCheck->OnDisplayForceUpdatePopup.Add([menu](vt::Action onOk) {
        if (menu) menu->DisplayForceUpdatePopup(std::move(onOk));
    });
    updateCheck->OnHideForceUpdate.Add([menu] {
        if (menu) menu->HideForceUpdate();
    });
}

bool StartInTimeMode(vt::Scene& scene) {
    GameManager* game = scene.FindObjectOfType<GameManager>(true);
    if (!game) return false;
    game->_GameMode = eGameMode::TimeMode;
    return true;
}

bool StartAtLevel(vt::Scene& scene, int levelNumber) {
    if (!scene.FindObjectOfType<GameManager>(true)) return false;
    scene.CreateGameObject("CommandLinePlay")->AddComponent<CommandLinePlay>()->m_LevelNumber = levelNumber;
    return true;
}

}  // namespace vantrel
