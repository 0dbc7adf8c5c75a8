#include "scenes.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "sample_scene.h"

namespace vantrel {

void RegisterScenes() {
    // An empty scene with only a camera: what runs until the game's own scenes exist.
    vt::SceneManager::Register("Empty", [](vt::Scene& scene) {
        auto* cam = scene.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<vt::Camera>();
    });
    // The engine's showcase, the first scene of a windowed run until the game's own scenes exist.
    RegisterSampleScene();
}

}  // namespace vantrel
