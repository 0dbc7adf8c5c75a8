// How a state is reached: a level of the table started the way a player starts it, then shot after
// shot played through the pointer (press on the bow, drag to the pull point, release) at the fixed frame
// rate. The search and the stored-shot check both go through here, so a shot means the same in both.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "solver/shot.h"

namespace vt {
class Engine;
class Transform;
}  // namespace vt

namespace vantrel {
class BowArrowController;
class GameManager;
class LevelManager;
}  // namespace vantrel

namespace vantrel::solver {

inline constexpr float kFrame = 1.0f / 60.0f;
// Every level is played from this seed of the game's random source (hops, random bursts).
inline constexpr uint32_t kLevelSeed = 20260101;

// Something the search may aim at: a standing target, a prism, a pick-up, a teleport ring.
struct AimPoint {
    std::string path;  // from the level's root
    vt::Vector3 position;
    bool target = false;  // a standing target (it counts towards the win)
};

class Playthrough {
public:
    // The engine holds the gameplay scene on its main menu, as the game opens it.
    explicit Playthrough(vt::Engine& engine) : mEngine(engine) {}

    // Starts the level at this index of the table (0-based) through the main menu's Play, from the fixed
    // seed, and closes its opening messages: the bow is ready to aim. False if it did not start.
    bool Begin(int levelIndex, std::string& error);
    // Plays one shot and lets it settle: until its arrows have landed and the next arrow is loaded, or
    // the level is decided. A shot that ends the level's chances (the last target burst, the last arrow
    // spent) waits on until the level is won or lost.
    void Play(const Shot& shot);

    bool won() const;
    bool lost() const;
    bool decided() const { return won() || lost(); }
    int arrowsUsed() const;
    int arrowBudget() const;
    int targetsLeft() const;
    // Paths of the standing targets (sorted), to tell states apart.
    std::vector<std::string> StandingTargets() const;
    std::vector<AimPoint> AimPoints() const;
    // Paths of the level's bow spots; empty when the level has none.
    std::vector<std::string> BowSpots() const;
    // The lessons the level opens with that hand the player a power-up to use (the hammer, the long shot).
    bool offersHammer() const;
    bool offersLongShot() const;
    vt::Vector3 bowPosition() const;
    // What the level asks of the player, in a few words ("numbered dots, birds, timer"), from its parts.
    std::string Mechanics() const;
    // Whether a bird (or anything else not to be shot) has been hit.
    bool birdHit() const;

    // The pull point on the screen for a shot from the bow where it stands.
    vt::Vector3 PullPoint(float angleDegrees, float pull) const;
    vt::Engine& engine() { return mEngine; }
    // A part of the spawned level by its path from the level's root, or nullptr.
    vt::Transform* Part(const std::string& path) const { return LevelPart(path); }

private:
    GameManager& game() const;
    LevelManager& levels() const;
    BowArrowController* bow() const;
    vt::Transform* LevelPart(const std::string& path) const;
    std::string PathInLevel(const vt::Transform& t) const;
    void Step(int frames = 1);
    void PressAt(vt::Vector3 world);
    void DragTo(vt::Vector3 world);
    void ReleaseAt(vt::Vector3 world);
    void TapHud(const std::string& name);
    void Settle(bool fired);
    void DismissDialogs();

    vt::Engine& mEngine;
    int mLevelIndex = -1;
};

}  // namespace vantrel::solver
