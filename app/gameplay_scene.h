// The gameplay scene: camera, backdrop, trajectory dots, managers, sound sources and screens, wired.
#pragma once

namespace vt {
class BackgroundRenderer;
class GameObject;
class Scene;
}  // namespace vt

namespace vantrel {

inline constexpr const char* kGamePlayScene = "GamePlay";

// The main camera framing a 16:9 level at the playing size, the sky (its object also the plane the
// pointer's ray meets behind everything) and the grass along the bottom: what the game and the level
// editor both show behind a level.
struct Backdrop {
    vt::GameObject* camera;
    vt::BackgroundRenderer* sky;
    vt::GameObject* ground;
};
Backdrop BuildSkyAndGrass(vt::Scene& scene);

// Builds the scene from the loaded content (LoadGameContent must have succeeded).
void BuildGamePlay(vt::Scene& scene);

// Makes a freshly built gameplay scene play a level on its first frame, as the main menu's Play does:
// levelNumber (1-based, as the HUD shows it) in place of the player's own level, without storing it as the
// player's progress (--level), or with 0 the level the player has reached. Call it before the scene's
// first frame. False when the scene has no game controller (it is not the gameplay scene).
bool StartAtLevel(vt::Scene& scene, int levelNumber);

// Sets a freshly built gameplay scene in time mode (--time-mode): arrows are not counted and every level
// runs against its time limit. The mode stays for the scene's life. False when the scene has no game
// controller.
bool StartInTimeMode(vt::Scene& scene);

}  // namespace vantrel
