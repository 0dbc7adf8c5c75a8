// Test fixture: the real gameplay scene from the real content, driven by injected pointer input.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "bow/arrow.h"
#include "bow/bow_arrow_controller.h"
#include "bow/bow_manager.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "game_content.h"
#include "gameplay_scene.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/target.h"
#include "platform/ads/local_ad_network.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "scenes.h"
#include "startup.h"
#include "support/temp_prefs.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/ui_manager.h"

namespace test {

class GameplayFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    vt::Engine engine;
    TempPrefs prefs;  // after the engine, which starts from a fresh process state (closed preferences)

    // The game as the player opens it, then Play on the main menu: the stored level (the first, on fresh
    // preferences) is built and ready.
    void SetUp() override {
        OpenGame();
        if (HasFatalFailure()) return;
        Tap("BtnPlay");
        engine.StepFrames(3, kFrame);
    }
    // The gameplay scene as the policy gate hands over to it: the main menu, no level behind it.
    void OpenGame() {
        vantrel::AddGameModules(engine, false);
        std::string error;
        ASSERT_TRUE(vantrel::LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
        vantrel::RegisterScenes();
        ASSERT_TRUE(engine.LoadSceneNow(vantrel::kGamePlayScene));
        engine.StepFrames(3, kFrame);
    }

    vantrel::GameManager& game() { return *vantrel::GameManager::pInstance; }
    vantrel::LevelManager& levels() { return *game().m_LevelManager; }
    vantrel::BowArrowController* bow() { return game().m_BowArrowController.get(); }
    vantrel::UIConfirmDB* dialog() { return vt::FindObjectOfType<vantrel::UIConfirmDB>(true); }

    vantrel::UIMainMenu& mainMenu() { return *vantrel::UIManager::Instance->_UIMainMenu; }

    // Starts the level at this index through the main menu's Play, ready to aim (message dismissed, arrow
    // loaded). A level in play is left for the main menu first, as the player would. Play is pressed in
    // code: a test's own touches may have left the pointer anywhere.
    void PlayLevel(int index) {
        if (!mainMenu()._Visible) {
            DismissMessage();
            game().GoToMainMenu();
        }
        levels().m_StartLevelIndex = index;
        // Each level played here is met afresh, as after a win: its failures count from none.
        game().mLevelFailCount = 0;
        mainMenu().Play();
        engine.StepFrames(3, kFrame);
        DismissMessage();
        engine.Advance(1.05f, kFrame);
    }
    // The index in the level table of the level that spawns this template ("Level_09"), or -1.
    int LevelIndexOf(const std::string& templateName) {
        const auto& table = levels().m_LevelData;
        for (size_t i = 0; i < table.size(); ++i)
            for (const auto& obstacle : table[i]._ObstacleData)
                if (obstacle._ObstacleTemplate && obstacle._ObstacleTemplate->name == templateName)
                    return static_cast<int>(i);
        return -1;
    }
    // Starts the level that spawns this template, ready to aim.
    void PlayLevelNamed(const std::string& templateName) {
        const int index = LevelIndexOf(templateName);
        ASSERT_GE(index, 0) << "no level spawns " << templateName;
        PlayLevel(index);
    }
    // Closes the level's opening message when it shows; it sits over every other screen.
    void DismissMessage() {
        if (dialog() && dialog()->_Visible) dialog()->PressOk();
    }

    vt::Vector2 Screen(vt::Vector3 world) {
        vt::Vector3 s = vt::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(vt::Vector3 world) {
        vt::Input::InjectPointerDown(Screen(world));
        engine.Step(kFrame);
    }
    void Drag(vt::Vector3 world) {
        vt::Input::InjectPointerMove(Screen(world));
        engine.Step(kFrame);
    }
    void Release(vt::Vector3 world) {
        vt::Input::InjectPointerUp(Screen(world));
        engine.Step(kFrame);
    }
    // Which way the bow shoots: +1 to the right, -1 in a mirrored (left-handed) level.
    float Side() { return levels().pMirrored() ? -1.0f : 1.0f; }

    // Which of the flights through a target a pull point search prefers.
    enum class Flight {
        Nearest,  // the one that passes nearest the target
        Flattest  // among those within 0.1 of it, the flattest there: for dots side by side
    };
    // The pull point that sends an arrow through `target`: searches angle and pull on the flight curve
    // (gravity only, as the preview draws it) for the flight that meets no block and suits `flight`. A
    // mirrored level is searched as its mirror image about the bow and the answer mirrored back.
    vt::Vector3 PullPointFor(vt::Vector3 target, Flight flight = Flight::Nearest) {
        const vt::Vector3 b = bow()->transform().position();
        const float s = Side();
        const float tx = b.x + s * (target.x - b.x);
        const float g = -9.81f;
        float bestScore = 1e9f;
        vt::Vector3 best{b.x - s * 3, b.y, 0};
        for (int a = -60; a <= 80; ++a) {
            const float theta = static_cast<float>(a) * vt::Mathf::Deg2Rad;
            for (int p = 20; p <= 100; ++p) {
                const float pull = static_cast<float>(p) / 100.0f;
                const float vx = std::cos(theta) * 12.0f * pull, vy = std::sin(theta) * 12.0f * pull;
                if (vx <= 0.1f) continue;
                // The arrow leaves from where it rests on the drawn bow.
                const float ox = b.x + std::cos(theta) * (0.7f - pull),
                            oy = b.y + std::sin(theta) * (0.7f - pull);
                const float t = (tx - ox) / vx;
                const float y = oy + vy * t + 0.5f * g * t * t;
                const float miss = std::fabs(y - target.y);
                if (flight == Flight::Flattest && miss > 0.1f) continue;
                const float score = flight == Flight::Nearest ? miss : std::fabs((vy + g * t) / vx);
                if (score < bestScore && Clear(b.x + s * (ox - b.x), oy, s * vx, vy, t)) {
                    bestScore = score;
                    best = {b.x - s * std::cos(theta) * 3.0f * pull, b.y - std::sin(theta) * 3.0f * pull, 0};
                }
            }
        }
        return best;
    }
    void ShootAt(vt::Vector3 target) { Shoot(PullPointFor(target)); }

    // A part of the spawned level by its path from the level template's root ("Pendulum/Target_Red_1").
    vt::Transform& LevelPart(const std::string& path) {
        vt::GameObject* level = levels().levelObject();
        EXPECT_NE(level, nullptr);
        // The level's template is spawned under the level object.
        vt::Transform* t = nullptr;
        if (level)
            for (int i = 0; i < level->transform().childCount() && !t; ++i)
                t = level->transform().GetChild(i)->Find(path);
        if (level && !t) t = level->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
    vantrel::Target& LevelTarget(const std::string& path) {
        return *LevelPart(path).gameObject()->GetComponent<vantrel::Target>();
    }
    // Seconds the shot through this pull point takes to reach `to`'s x, as PullPointFor plans it.
    float FlightTime(vt::Vector3 pull, vt::Vector3 to) {
        const vt::Vector3 b = bow()->transform().position();
        const vt::Vector2 d{b.x - pull.x, b.y - pull.y};
        const float p = d.Magnitude() / 3.0f;
        const float theta = std::atan2(d.y, d.x);
        const float ox = b.x + std::cos(theta) * (0.7f - p);
        return (to.x - ox) / (std::cos(theta) * 12.0f * p);
    }
    // Shoots at a target that repeats its motion with this period: watches it for one period, then aims
    // where it will be when the arrow arrives (where it was a whole number of periods before).
    void ShootAtMoving(vt::Transform& target, float period) {
        std::deque<std::pair<float, vt::Vector3>> seen;
        const float until = vt::Time::time() + period + 0.1f;
        while (vt::Time::time() < until) {
            engine.Step(kFrame);
            seen.emplace_back(vt::Time::time(), target.position());
        }
        const auto at = [&](float t) {
            while (t > seen.back().first) t -= period;
            for (const auto& [when, where] : seen)
                if (when >= t) return where;
            return seen.back().second;
        };
        // The arrival time whose planned shot takes that long to get there.
        const float release = vt::Time::time() + 3 * kFrame;  // press, drag, release
        vt::Vector3 pull{};
        float bestError = 1e9f;
        for (float arrive = release + 0.3f; arrive < release + 2.5f; arrive += 0.04f) {
            const vt::Vector3 where = at(arrive);
            const vt::Vector3 p = PullPointFor(where);
            const float error = std::fabs(release + FlightTime(p, where) - arrive);
            if (error < bestError) {
                bestError = error;
                pull = p;
            }
        }
        Shoot(pull);
    }
    // Shoots at where a target moving at this steady velocity will be when the arrow gets there.
    void LeadShotAt(vt::Transform& target, vt::Vector3 velocity) {
        vt::Vector3 aim = target.position();
        for (int i = 0; i < 4; ++i) {
            const float t = FlightTime(PullPointFor(aim), aim) + 3 * kFrame;  // press, pull, release
            aim = target.position() + velocity * t;
        }
        ShootAt(aim);
    }
    void WaitForBurst(vantrel::Target& target) {
        for (int i = 0; i < 240 && !target.IsBursted(); ++i) engine.Step(kFrame);
    }
    // Until the next arrow is in the bow (an arrow through a pick-up flies on first); fails on a level
    // already lost or over.
    void WaitForNextArrow() {
        ASSERT_FALSE(gameOver()._Visible)
            << "lost: " << static_cast<int>(game().GetLevelFailReason()->_Reason);
        ASSERT_NE(bow(), nullptr) << "the level is over: " << static_cast<int>(game()._GameState);
        for (int i = 0; i < 600 && !bow()->loadedArrow(); ++i) engine.Step(kFrame);
        ASSERT_NE(bow()->loadedArrow(), nullptr);
    }
    // Lets an arrow finish and the next one load.
    static constexpr float kSettle = 1.2f;
    // An aimed arrow at each of these dots in turn, each burst before the next.
    void ShootEach(std::initializer_list<const char*> dots) {
        for (const char* name : dots) {
            SCOPED_TRACE(name);
            vantrel::Target& t = LevelTarget(name);
            WaitForNextArrow();
            ShootAt(t.transform().position());
            WaitForBurst(t);
            ASSERT_TRUE(t.IsBursted());
            ASSERT_FALSE(gameOver()._Visible);
            engine.Advance(kSettle, kFrame);
        }
    }
    // The level is won with this many arrows, worth this many stars.
    void ExpectWon(int arrows, int stars) {
        EXPECT_EQ(game()._GameState, vantrel::GameState::Win) << LevelTargets().size() << " dots left";
        EXPECT_EQ(game().pArrowUsed(), arrows);
        EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), stars);
    }
    // How many birds an arrow has hit.
    int BirdsHit() {
        int hit = 0;
        for (vantrel::NonShootingItem* bird : vt::FindObjectsOfType<vantrel::NonShootingItem>())
            hit += bird->isHit();
        return hit;
    }

    // Whether the flight until time t meets no solid collider (triggers and arrows do not count).
    static bool Clear(float ox, float oy, float vx, float vy, float t) {
        vt::Vector2 previous{ox, oy};
        for (float s = 0.05f; s <= t + 1e-4f; s += 0.05f) {
            vt::Vector2 at{ox + vx * s, oy + vy * s - 0.5f * 9.81f * s * s};
            vt::Vector2 d = at - previous;
            std::array<vt::RaycastHit2D, 8> hits;
            const int n = vt::Physics2D::RaycastNonAlloc(previous, d.Normalized(), d.Magnitude(), hits);
            for (int i = 0; i < n; ++i) {
                const auto& h = hits[static_cast<size_t>(i)];
                if (!h.collider->isTrigger() &&
                    h.collider->gameObject()->name.find("Arrow") == std::string::npos)
                    return false;
            }
            previous = at;
        }
        return true;
    }

    // A full shot: press just behind the bow, pull to `to`, release there.
    void Shoot(vt::Vector3 to) {
        vt::Vector3 b = bow()->transform().position();
        Press({b.x - Side() * 0.5f, b.y, 0});
        Drag(to);
        Release(to);
    }

    // The targets of the level still standing.
    std::vector<vantrel::Target*> LevelTargets() {
        std::vector<vantrel::Target*> out;
        for (vantrel::Target* t : vt::FindObjectsOfType<vantrel::Target>())
            if (!t->IsBursted()) out.push_back(t);
        return out;
    }
    // Aims each arrow at a standing target until the level is won or the arrows run out.
    void WinByAimedShots() {
        for (int shot = 0; shot < levels().pTotalArrows() && game()._GameState != vantrel::GameState::Win;
             ++shot) {
            auto targets = LevelTargets();
            if (targets.empty()) break;
            ShootAt(targets[0]->transform().position());
            engine.Advance(2.5f, kFrame);  // the arrow lands, the next one is loaded
        }
    }
    // Spends every arrow of the level into the ground.
    void SpendArrows() {
        const vt::Vector3 b = bow()->transform().position();
        const int left = levels().pTotalArrows() - game().pArrowUsed();
        for (int i = 0; i < left; ++i) {
            Shoot({b.x - Side() * 1.0f, b.y + 2.5f, 0});  // steeply down, into the grass
            if (i + 1 < left) engine.Advance(1.1f, kFrame);
        }
    }

    // The shown UI element (a screen's button, a dialog's engine button) with this object name, or nullptr.
    vt::RectTransform* ShownItem(const std::string& name) {
        for (vt::RectTransform* rect : vt::FindObjectsOfType<vt::RectTransform>())
            if (rect->gameObject()->name == name && rect->gameObject()->activeInHierarchy()) return rect;
        return nullptr;
    }
    // A tap through the pointer on a UI element's centre: onto it, press, release.
    void TapOn(vt::RectTransform& rect) {
        const vt::Vector2 at = rect.screenRect().center();
        vt::Input::InjectPointerMove(at);
        engine.Step(kFrame);
        vt::Input::InjectPointerDown(at);
        engine.Step(kFrame);
        vt::Input::InjectPointerUp(at);
        engine.Step(kFrame);
    }
    // A tap on the shown UI element with this name.
    void Tap(const std::string& name) {
        vt::RectTransform* item = ShownItem(name);
        ASSERT_NE(item, nullptr) << "nothing named " << name << " is shown";
        TapOn(*item);
    }

    // The local ad network the scene shows advertisements from.
    vt::LocalAdNetwork& adNetwork() { return *vt::LocalAdNetwork::Current(); }
    vantrel::RewardedAdManager& rewardedAds() { return vantrel::AdsManager::instance->m_RewardedAdManager; }
    // Every advertisement load in flight completes now (as a failure while loads are told to fail).
    void FinishAdLoads() {
        adNetwork().CompleteLoads();
        engine.Step(kFrame);
    }
    // From now on no video is ready: loads fail, and the video held is dropped.
    void NoVideoReady() {
        adNetwork().m_FailLoads = true;
        rewardedAds().LoadRewardedAd();
        FinishAdLoads();
    }
    // The rewarded video on the screen plays to its end (the game stands still meanwhile).
    void PlayVideoToEnd() {
        engine.StepFrames(static_cast<int>(std::ceil(adNetwork().m_RewardedLength / kFrame)) + 2, kFrame);
    }
    // The video on the screen plays to its end and the player closes it.
    void WatchVideo() {
        ASSERT_TRUE(adNetwork().showingFullScreen()) << "no video is showing";
        PlayVideoToEnd();
        Tap("BtnCloseAd");
    }
    // The player closes the video on the screen before its end.
    void CloseVideoEarly() {
        ASSERT_TRUE(adNetwork().showingFullScreen()) << "no video is showing";
        engine.Step(kFrame);  // the advertisement's screen takes its first frame
        Tap("BtnCloseAd");
    }

    // The screens, the bow and the arrows that gameplay tests look at.
    vantrel::UIGamePlay& hud() { return *vantrel::UIManager::Instance->_UIGamePlay; }

    vantrel::BowManager& bows() { return *vantrel::BowManager::pInstance; }
    // Preview dots parked out of sight.
    int ParkedDots() {
        int n = 0;
        for (const auto& dot : bows().m_ParabolaPoints)
            if (dot->transform().position() == vt::Vector3{-1000, -1000, -1000}) ++n;
        return n;
    }
    std::vector<vantrel::Arrow*> FlyingArrows() {
        std::vector<vantrel::Arrow*> out;
        for (vantrel::Arrow* a : vt::FindObjectsOfType<vantrel::Arrow>())
            if (a->isArrowMoving()) out.push_back(a);
        return out;
    }
    vantrel::UIGameOver& gameOver() { return *vantrel::UIManager::Instance->_UIGameOver; }
    vantrel::UILevelCompleteV2& levelComplete() { return *vantrel::UIManager::Instance->_UILevelCompleteV2; }

    void BurstAll() {
        for (vantrel::Target* t : LevelTargets()) t->BurstTarget();
    }
    // Restart or home from the HUD, answered yes.
    void ConfirmFromHud(const std::string& button) {
        Tap(button);
        Tap("BtnYes");
    }
    vt::GameObject* AddBird() {
        auto* bird = engine.scene().CreateGameObject("Bird");
        bird->AddComponent<vantrel::NonShootingItem>();
        return bird;
    }
};

}  // namespace test
