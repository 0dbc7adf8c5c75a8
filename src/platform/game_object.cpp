/*
 * Passes a component's requests for routines, delayed calls and enabling on to the scene its
 * object lives in, and builds, activates and tears down the object tree. The object's scene
 * pointer decides the path: with a scene, the scene carries out the change; without one, as inside
 * a template, only flags and tree links change. There, starting a routine or delayed call logs an
 * error, while stopping or cancelling does nothing. Children take their scene from their parent.
 */
#include "platform/game_object.h"

#include "platform/log.h"
#include "platform/scene.h"

namespace vt {

// ---- Component ----

Component::~Component() = default;

// Needs an owning object. Attach sets it after the component is constructed, so a component's
// constructor cannot use this or name().
Transform& Component::transform() const { return mGameObject->transform(); }
const std::string& Component::name() const { return mGameObject->name; }

void Component::SetEnabled(bool on) {
    if (mEnabled == on) return;
    mEnabled = on;
    // The flag is already stored here, so a change made before awakening or under an inactive
    // object is remembered without telling the scene.
    if (!mGameObject || !mGameObject->mScene || !mGameObject->mActiveInHierarchy || !mAwoken) return;
    if (on)
        mGameObject->mScene->ActivateComponent(this);
    else
        mGameObject->mScene->DeactivateComponent(this);
}

RoutineId Component::StartCoroutine(Routine routine) {
    Scene* scene = mGameObject ? mGameObject->mScene : nullptr;
    if (!scene) {
        Log::Error("A routine cannot start on a component that is not in a scene");
        return {};
    }
    return scene->StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    if (mGameObject && mGameObject->mScene) mGameObject->mScene->StopRoutine(id);
}

void Component::StopAllCoroutines() {
    if (mGameObject && mGameObject->mScene) mGameObject->mScene->StopRoutinesOf(this);
}

void Component::Invoke(const std::string& name, float delay, Action call) {
    InvokeRepeating(name, delay, 0.0f, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delay, float repeatRate, Action call) {
    Scene* scene = mGameObject ? mGameObject->mScene : nullptr;
    if (!scene) {
        Log::Error("A delayed call cannot be scheduled on a component that is not in a scene");
        return;
    }
    scene->AddInvoke(this, name, delay, repeatRate, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    // The name goes by address so that the overload without a name can pass nullptr through the
    // same scene call.
    if (mGameObject && mGameObject->mScene) mGameObject->mScene->CancelInvokes(this, &name);
}

void Component::CancelInvoke() {
    if (mGameObject && mGameObject->mScene) mGameObject->mScene->CancelInvokes(this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    return mGameObject && mGameObject->mScene && mGameObject->mScene->HasInvoke(this, name);
}

// ---- GameObject ----

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // Children first, then this object's components, so a component never outlives its object.
    mChildren.clear();
    mComponents.clear();
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    RefreshActiveState();
}

void GameObject::RefreshActiveState() {
    if (mScene) {
        mScene->RefreshActive(this);
        return;
    }
    // Inside a template nothing runs; only the flags follow the hierarchy.
    bool parentActive = mParent ? mParent->mActiveInHierarchy : true;
    mActiveInHierarchy = parentActive && mActiveSelf;
    // Children read this object's flag, so it must be updated before they are visited.
    for (const auto& child : mChildren) child->RefreshActiveState();
}

GameObject* GameObject::CreateChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    GameObject* raw = child.get();
    raw->mParent = this;
    raw->mScene = mScene;
    mChildren.push_back(std::move(child));
    // Runs last because it depends on both the parent and scene links set above.
    raw->RefreshActiveState();
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner must be set before the scene hears of the component, whose accessors go through
    // it.
    raw->mGameObject = this;
    mComponents.push_back(std::move(c));
    if (mScene) mScene->OnComponentAdded(raw);
}

ObjectTemplate::ObjectTemplate(std::string name) : mRoot(std::make_unique<GameObject>(std::move(name))) {
    // With no parent the root counts as active, so queries that skip inactive objects still search
    // a template.
    mRoot->RefreshActiveState();
}

}  // namespace vt
