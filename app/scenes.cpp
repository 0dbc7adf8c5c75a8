#include "scenes.h"

#include "gameplay_scene.h"
#include "level_editor_builder.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "start_scene.h"
#if VANTREL_HAS_EXAMPLES
#include "examples.h"
#endif

namespace vantrel {

void RegisterScenes() {
    vt::SceneManager::Register(kStartScene, BuildStart);
    vt::SceneManager::Register(kGamePlayScene, BuildGamePlay);
    vt::SceneManager::Register(kLevelEditorScene, BuildLevelEditor);
    vt::SceneManager::Register(kLevelEditorPlayScene, BuildLevelEditorPlay);
    // An empty scene with only a camera, for tools and tests.
    vt::SceneManager::Register("Empty", [](vt::Scene& scene) {
        auto* cam = scene.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<vt::Camera>();
    });
#if VANTREL_HAS_EXAMPLES
    // The engine's showcases of art and controls ("Sample").
    RegisterExampleScenes();
#endif
}

}  // namespace vantrel
