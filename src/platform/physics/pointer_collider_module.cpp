#include "platform/physics/pointer_collider_module.h"

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics2d.h"

namespace vt {

void PointerColliderModule::BeginFrame() {
    // The same order of checks as the usual engines: a press, else a release, else a drag.
    if (Input::GetMouseButtonDown(0)) {
        // A press that was never released (it went down and up within one frame) ends first.
        if (GameObject* old = mPressed.get()) {
            mPressed = nullptr;
            Send(old, Message::Up);
        }
        if (Camera* cam = Camera::main()) {
            mPressed = PickUnderPointer(*cam);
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

GameObject* PointerColliderModule::PickUnderPointer(const Camera& cam) const {
    // The 3D box the ray meets first, or a 2D collider under the pointer if that stands nearer the camera.
    GameObject* picked = nullptr;
    float nearest = Physics::kInfinity;
    RaycastHit hit;
    if (Physics::Raycast(cam.ScreenPointToRay(Input::mousePosition()), Physics::kInfinity, &hit)) {
        picked = hit.collider->gameObject();
        nearest = hit.distance;
    }
    const Vector3 world = cam.ScreenToWorldPoint(Input::mousePosition());
    if (Collider2D* c = Physics2D::OverlapPoint({world.x, world.y})) {
        const float depth = c->transform().position().z - cam.transform().position().z;
        if (depth < nearest) picked = c->gameObject();
    }
    return picked;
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
