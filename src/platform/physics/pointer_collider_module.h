// Pointer presses on colliders: each frame, right after the input, the camera's ray through the primary
// pointer picks the BoxCollider it hits first, or the 2D collider under the pointer when that one stands
// nearer the camera (2D colliders count only with a physics module), and that object's enabled components
// hear OnMouseDown when the press begins, OnMouseDrag on each later frame while it is held, and OnMouseUp on
// release (wherever the pointer is then). A press and release within one frame give OnMouseDown in that
// frame and OnMouseUp in the next.
//
// It needs no 2D physics; whoever builds an engine with pointer-driven objects adds it:
// engine.AddModule<vt::PointerColliderModule>().
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace vt {

class PointerColliderModule : public EngineModule {
public:
    void BeginFrame() override;
    void OnSceneUnloading(Scene& scene) override;

    // The object the current press went down on, or nullptr.
    GameObject* pressedObject() const { return mPressed.get(); }

private:
    enum class Message { Down, Drag, Up };
    GameObject* PickUnderPointer(const Camera& cam) const;
    void Send(GameObject* target, Message message);

    Ref<GameObject> mPressed;
    std::vector<Ref<Component>> mRecipients;
};

}  // namespace vt
