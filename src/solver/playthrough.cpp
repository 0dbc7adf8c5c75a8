/*
 * Plays levels of the running game by injecting pointer input and stepping the engine a fixed
 * frame at a time, then reports what the level holds. Begin must succeed first: it checks the
 * scene and brings the chosen level to a running state. Play then carries out one Shot, its
 * actions before its pull, and lets Settle step on until the outcome can be read. The queries read
 * the live scene afresh at each call, and the paths given out by AimPoints and BowSpots are in the
 * form Play looks parts up by.
 */
#include "solver/playthrough.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "bow/arrow.h"
#include "bow/arrow_divert.h"
#include "bow/bow_arrow_controller.h"
#include "bow/bow_position_updater.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/level_timer.h"
#include "level_objects/floater.h"
#include "level_objects/move_animation.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/rotate_ping_pong.h"
#include "level_objects/screen_crossing_targets.h"
#include "level_objects/sequence_target.h"
#include "level_objects/simple_move.h"
#include "level_objects/target.h"
#include "level_objects/target_rotation.h"
#include "level_objects/teleport_object.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "powerups/freeze_power_up.h"
#include "powerups/moving_hammer_powerup.h"
#include "powerups/random_destroy_powerup.h"
#include "powerups/shrink_power_up.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/ui_manager.h"

namespace vantrel::solver {

namespace {
// The longest a shot is given to settle; a shot still going after it is taken as it stands.
constexpr int kMaxSettleFrames = 600;
// How long a decided-looking level (no targets or no arrows left) is watched for its verdict: the
// birds' wait and the out-of-arrows check both take three seconds.
constexpr int kVerdictFrames = 260;
// The drag length the bow reads as a full pull, in world units.
constexpr float kFullPull = 3.0f;

vt::RectTransform* ShownItem(const std::string& name) {
    for (vt::RectTransform* rect : vt::FindObjectsOfType<vt::RectTransform>())
        if (rect->gameObject()->name == name && rect->gameObject()->activeInHierarchy()) return rect;
    return nullptr;
}
}  // namespace

// Needs the gameplay scene loaded, which Begin tests first; bow(), unlike this and levels(), may
// return null and is tested before use.
GameManager& Playthrough::game() const { return *GameManager::pInstance; }
LevelManager& Playthrough::levels() const { return *game().m_LevelManager; }
BowArrowController* Playthrough::bow() const { return game().m_BowArrowController.get(); }

void Playthrough::Step(int frames) {
    for (int i = 0; i < frames; ++i) mEngine.Step(kFrame);
}

// Handles one dialog a call. The visibility test is needed because the search can also return a
// dialog that is not shown.
void Playthrough::DismissDialogs() {
    auto* dialog = vt::FindObjectOfType<UIConfirmDB>(true);
    if (dialog && dialog->_Visible) dialog->PressOk();
}

bool Playthrough::Begin(int levelIndex, std::string& error) {
    if (!GameManager::pInstance || !UIManager::Instance || !UIManager::Instance->_UIMainMenu) {
        error = "the gameplay scene is not loaded";
        return false;
    }
    // levelIndex counts from 0 while the messages count from 1: index 4 is reported as level 5.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levels().m_LevelData.size())) {
        error = "level " + std::to_string(levelIndex + 1) + " is not in the level table (1 to " +
                std::to_string(levels().m_LevelData.size()) + ")";
        return false;
    }
    mLevelIndex = levelIndex;
    // A level in play is left for the main menu first, as the player would.
    if (!UIManager::Instance->_UIMainMenu->_Visible) {
        DismissDialogs();
        game().GoToMainMenu();
        Step(3);
    }
    // Seeded after the old level is left and before the new one starts, so each start draws from
    // the same sequence whatever was played before.
    vt::Random::InitState(kLevelSeed);
    levels().m_StartLevelIndex = levelIndex;
    game().mLevelFailCount = 0;
    UIManager::Instance->_UIMainMenu->Play();
    Step(3);
    // The level's opening message, then a rule's dialog after it: each is closed with OK.
    for (int i = 0; i < 3; ++i) {
        DismissDialogs();
        Step(1);
    }
    Step(60);  // the camera closes in and the first arrow loads
    if (game()._GameState != GameState::Running || !bow()) {
        error = "level " + std::to_string(levelIndex + 1) + " did not start";
        return false;
    }
    return true;
}

vt::Vector3 Playthrough::bowPosition() const { return bow() ? bow()->transform().position() : vt::Vector3{}; }

// The drag goes opposite to the shot. At angle 0 and pull 1 the point is 3 units left of the bow;
// at 90 degrees and pull 0.5 it is 1.5 units below.
vt::Vector3 Playthrough::PullPoint(float angleDegrees, float pull) const {
    const vt::Vector3 b = bowPosition();
    const float a = angleDegrees * vt::Mathf::Deg2Rad;
    return {b.x - std::cos(a) * kFullPull * pull, b.y - std::sin(a) * kFullPull * pull, 0};
}

// Each pointer event is followed by a step, here and in DragTo and ReleaseAt, so the game sees
// press, move and release in separate frames. The world point is projected at the moment of the
// call, as the camera can move between steps.
void Playthrough::PressAt(vt::Vector3 world) {
    const vt::Vector3 s = vt::Camera::main()->WorldToScreenPoint(world);
    vt::Input::InjectPointerDown({s.x, s.y});
    Step();
}
void Playthrough::DragTo(vt::Vector3 world) {
    const vt::Vector3 s = vt::Camera::main()->WorldToScreenPoint(world);
    vt::Input::InjectPointerMove({s.x, s.y});
    Step();
}
void Playthrough::ReleaseAt(vt::Vector3 world) {
    const vt::Vector3 s = vt::Camera::main()->WorldToScreenPoint(world);
    vt::Input::InjectPointerUp({s.x, s.y});
    Step();
}

void Playthrough::TapHud(const std::string& name) {
    vt::RectTransform* item = ShownItem(name);
    if (!item) return;  // not shown now: the tap lands on nothing, as a player's would
    const vt::Vector2 at = item->screenRect().center();
    vt::Input::InjectPointerMove(at);
    Step();
    vt::Input::InjectPointerDown(at);
    Step();
    vt::Input::InjectPointerUp(at);
    Step();
}

void Playthrough::Play(const Shot& shot) {
    Step(shot.waitFrames);
    for (const Action& a : shot.actions) {
        if (a.kind == Action::Kind::TapHud) {
            TapHud(a.name);
            Step(2);
        } else if (vt::Transform* part = LevelPart(a.name)) {
            // Held a moment, as a finger is: a bow spot takes the press, not the pull.
            const vt::Vector3 at = part->position();
            // The position was copied before the press, so a moving part is released where it was
            // pressed.
            PressAt(at);
            Step(6);
            ReleaseAt(at);
            Step(3);
        }
    }
    if (shot.fires && bow()) {
        if (!bow()->loadedArrow()) Step(30);  // an action that moved the bow reloads its arrow
        // Taken after the actions and the reload wait, since a bow spot may have moved the bow.
        const vt::Vector3 b = bowPosition();
        const vt::Vector3 to = PullPoint(shot.angle, shot.pull);
        // The press lands on the side the pull goes to, behind the bow.
        PressAt({b.x - 0.5f * bow()->Facing(), b.y, 0});
        DragTo(to);
        ReleaseAt(to);
    }
    Settle(shot.fires);
}

// Steps until decided() holds or, with nothing flying, the targets or arrows have run out, a bird
// is hit or the next arrow is loaded. The two loops together step at most 600 + 260 = 860 times.
void Playthrough::Settle(bool fired) {
    int frames = 0;
    // An arrow in flight, or anything it set loose (a knocked-off hammer) still flying.
    const auto flying = [] {
        for (Arrow* a : vt::FindObjectsOfType<Arrow>())
            if (a->isArrowMoving()) return true;
        // Arrows are left to isArrowMoving; another dynamic body counts at a speed above 1, so
        // slow drifting does not hold up the shot.
        for (vt::Rigidbody2D* body : vt::FindObjectsOfType<vt::Rigidbody2D>())
            if (body->bodyType() == vt::RigidbodyType2D::Dynamic &&
                !body->gameObject()->GetComponent<Arrow>() && body->velocity().Magnitude() > 1.0f)
                return true;
        return false;
    };
    for (; frames < kMaxSettleFrames && !decided(); ++frames) {
        Step();
        // The first 10 frames after a shot, or 70 without one, are not judged, so a still moment
        // before things start moving is not taken for the end.
        if (frames < (fired ? 10 : 70) || flying()) continue;
        if (targetsLeft() == 0 || arrowsUsed() >= arrowBudget() || birdHit()) break;
        // With no arrow loaded yet the loop goes on, so the next shot finds the bow ready unless
        // the frame limit comes first.
        if (bow() && bow()->loadedArrow()) break;
    }
    // Out of targets or arrows, or with a bird hit, the game still has to declare the result, so
    // more frames run until it does or kVerdictFrames is used up.
    if (!decided() && (targetsLeft() == 0 || arrowsUsed() >= arrowBudget() || birdHit()))
        for (int i = 0; i < kVerdictFrames && !decided(); ++i) Step();
}

bool Playthrough::won() const { return game()._GameState == GameState::Win; }
bool Playthrough::lost() const { return game().failedThisAttempt(); }
int Playthrough::arrowsUsed() const { return game().pArrowUsed(); }
int Playthrough::arrowBudget() const { return levels().pTotalArrows(); }

int Playthrough::targetsLeft() const {
    int n = 0;
    for (Target* t : vt::FindObjectsOfType<Target>())
        if (!t->IsBursted()) ++n;
    return n;
}

bool Playthrough::birdHit() const {
    for (NonShootingItem* bird : vt::FindObjectsOfType<NonShootingItem>())
        if (bird->isHit()) return true;
    return false;
}

vt::Transform* Playthrough::LevelPart(const std::string& path) const {
    vt::GameObject* level = levels().levelObject();
    return level ? level->transform().Find(path) : nullptr;
}

// Builds the path from the part upwards and leaves out the level object's own name, so LevelPart
// can find the part again: Dot under Ring gives Ring/Dot. The level object itself gives an empty
// path, as the walk starts at the parent.
std::string Playthrough::PathInLevel(const vt::Transform& t) const {
    vt::GameObject* level = levels().levelObject();
    if (!level) return "";
    std::string path = t.gameObject()->name;
    for (vt::Transform* p = t.parent(); p; p = p->parent()) {
        if (p == &level->transform()) return path;
        path = p->gameObject()->name + "/" + path;
    }
    return "";  // not part of the level
}

std::vector<std::string> Playthrough::StandingTargets() const {
    std::vector<std::string> out;
    for (Target* t : vt::FindObjectsOfType<Target>())
        if (!t->IsBursted()) out.push_back(PathInLevel(t->transform()));
    // Sorted so that the list does not depend on the order of the scene search and two lists can
    // be compared.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<AimPoint> Playthrough::AimPoints() const {
    std::vector<AimPoint> out;
    // Keeps one point per path, since LevelPart resolves a path to one part; siblings of the same
    // name share the first one's position.
    const auto add = [&](const vt::Transform& t, bool target) {
        const std::string path = PathInLevel(t);
        if (path.empty()) return;
        for (const AimPoint& p : out)
            if (p.path == path) return;
        out.push_back({path, t.position(), target});
    };
    for (Target* t : vt::FindObjectsOfType<Target>())
        if (!t->IsBursted()) add(t->transform(), true);
    // Everything else an arrow sets off by flying into it: triggers that are neither birds nor spots.
    for (vt::Collider2D* c : vt::FindObjectsOfType<vt::Collider2D>()) {
        vt::GameObject* go = c->gameObject();
        if (!c->isTrigger() || !go->activeInHierarchy() || go->GetComponent<Target>() ||
            go->GetComponent<NonShootingItem>() || go->GetComponent<BowPositionUpdater>())
            continue;
        // Not a part of a target (its halves) or of an arrow.
        bool part = false;
        // Climbs from the trigger itself to the root. The first step tests for an arrow but not a
        // target, which the filter above has already ruled out.
        for (vt::Transform* p = &go->transform(); p && !part; p = p->parent())
            part = p->gameObject()->GetComponent<Arrow>() ||
                   (p != &go->transform() && p->gameObject()->GetComponent<Target>());
        if (!part) add(go->transform(), false);
    }
    return out;
}

std::vector<std::string> Playthrough::BowSpots() const {
    std::vector<std::string> out;
    for (BowPositionUpdater* spot : vt::FindObjectsOfType<BowPositionUpdater>()) {
        std::string path = PathInLevel(spot->transform());
        if (!path.empty()) out.push_back(path);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Needs three things together: the hammer lesson being played, at least one hammer stored and the
// button on screen. offersLongShot tests no count.
bool Playthrough::offersHammer() const {
    TutorialManager* lessons = game().m_TutorialManager.get();
    return lessons && lessons->IsPlayingTutorial(TutorialManager::kHammerButton) &&
           vt::Prefs::GetInt("Hammer", 0) > 0 && ShownItem("BtnHammer");
}

bool Playthrough::offersLongShot() const {
    TutorialManager* lessons = game().m_TutorialManager.get();
    return lessons && lessons->IsPlayingTutorial(TutorialManager::kLongTrajectoryButton) &&
           ShownItem("BtnLongTrajectoryArrow");
}

std::string Playthrough::Mechanics() const {
    std::vector<std::string> words;
    // The null pointer carries just the type to search for and is never dereferenced.
    const auto has = [&](auto* sample, const char* word) {
        using T = std::remove_pointer_t<decltype(sample)>;
        if (!vt::FindObjectsOfType<T>(true).empty()) words.push_back(word);
    };
    has(static_cast<SequenceTarget*>(nullptr), "numbered dots");
    has(static_cast<DamageTarget*>(nullptr), "armoured dots");
    has(static_cast<NonShootingItem*>(nullptr), "birds");
    has(static_cast<ArrowDivert*>(nullptr), "prism");
    has(static_cast<TeleportObject*>(nullptr), "hopper");
    has(static_cast<ScreenCrossingTargets*>(nullptr), "escaping dots");
    // Six kinds of moving part share one word, added once however many are present.
    if (!vt::FindObjectsOfType<TargetRotation>(true).empty() ||
        !vt::FindObjectsOfType<ObjectFollowPath>(true).empty() ||
        !vt::FindObjectsOfType<Floater>(true).empty() || !vt::FindObjectsOfType<SimpleMove>(true).empty() ||
        !vt::FindObjectsOfType<RotatePingPong>(true).empty() ||
        !vt::FindObjectsOfType<MoveAnimation>(true).empty())
        words.push_back("movers");
    has(static_cast<LevelTimer*>(nullptr), "timer");
    has(static_cast<FreezePowerUp*>(nullptr), "freeze pick-up");
    has(static_cast<ShrinkPowerUp*>(nullptr), "shrink pick-up");
    has(static_cast<RandomDestroyPowerup*>(nullptr), "burst-star pick-up");
    has(static_cast<MovingHammerPowerup*>(nullptr), "loose hammer");
    has(static_cast<BowPositionUpdater*>(nullptr), "bow spots");
    if (offersHammer()) words.push_back("hammer lesson");
    if (offersLongShot()) words.push_back("long-shot lesson");
    if (words.empty()) words.push_back("dots and blocks");
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) out += (i ? ", " : "") + words[i];
    return out;
}

}  // namespace vantrel::solver
