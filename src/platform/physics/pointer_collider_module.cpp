#include "platform/physics/pointer_collider_module.h"

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"

namespace vt {

void PointerColliderModule::BeginFrame() {
    // The same order of checks as the usual engines: a press, else a release, else a drag.
    if (Input::GetMouseButtonDown(0)) {
        // A press that was never released (it went down and up within one frame) ends first.
        if (GameObject* old = mPressed.get()) {
            mPressed = nullptr;
            Send(old, Message::Up);
        }
        Camera* cam = Camera::main();
        RaycastHit hit;
        if (cam &&
            Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), Physics::kInfinity, &hit)) {
            mPressed = hit.collider->gameObject();
            Send(mPressed.get(), Message::Down);
        }
    } else if (!Input::GetMouseButton(0)) {
        if (GameObject* old = mPressed.get()) {
            mPressed = nullptr;
            Send(old, Message::Up);
        }
    } else if (GameObject* held = mPressed.get()) {
        Send(held, Message::Drag);
    }
}

void PointerColliderModule::OnSceneUnloading(Scene& scene) {
    (void)scene;
    mPressed = nullptr;
}

void PointerColliderModule::Send(GameObject* target, Message message) {
    if (!target) return;
    // Weak handles: a handler may destroy or disable its neighbours.
    mRecipients.clear();
    for (const auto& c : target->components()) mRecipients.emplace_back(c.get());
    for (size_t i = 0; i < mRecipients.size(); ++i) {
        Component* c = mRecipients[i].get();
        if (!c || !c->isActiveAndEnabled()) continue;
        switch (message) {
            case Message::Down:
                c->OnMouseDown();
                break;
            case Message::Drag:
                c->OnMouseDrag();
                break;
            case Message::Up:
                c->OnMouseUp();
                break;
        }
    }
}

}  // namespace vt
