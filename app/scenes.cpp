#include "scenes.h"

#include "gameplay_scene.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "sample_scene.h"

namespace vantrel {

void RegisterScenes() {
    vt::SceneManager::Register(kGamePlayScene, BuildGamePlay);
    // An empty scene with only a camera, for tools and tests.
    vt::SceneManager::Register("Empty", [](vt::Scene& scene) {
        auto* cam = scene.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<vt::Camera>();
    });
    // The engine's showcase of art and controls.
    RegisterSampleScene();
}

}  // namespace vantrel
