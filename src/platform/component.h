// Components: the game's behaviour, attached to scene objects and driven by the engine's lifecycle.
//
// Lifecycle, in order:
//   Awake      once, when the object is first active in the scene (at creation if it is active then)
//   OnEnable   each time the component becomes enabled while its object is active in the hierarchy
//   Start      once, at the beginning of the next frame after the first OnEnable, before any Update
//   FixedUpdate / Update / LateUpdate   while enabled and active (see Engine::Step for the order)
//   OnDisable  when disabled, deactivated, or before destruction while enabled
//   OnDestroy  at the end of the frame in which the component or its object was destroyed (if it woke)
//
// Derive from Behaviour<Self> (or Behaviour<Self, Base> below another component class): it supplies the
// copy used by templates and tells the engine which per-frame calls the class overrides, so components
// without per-frame work cost nothing per frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace vt {

class GameObject;
class Transform;
class Scene;
class Collider2D;
struct Collision2D;

namespace CallbackMask {
inline constexpr uint8_t Update = 1;
inline constexpr uint8_t FixedUpdate = 2;
inline constexpr uint8_t LateUpdate = 4;
}  // namespace CallbackMask

class Component : public Object {
public:
    Component() = default;
    // A copy takes the settings (and the enabled flag), never the owner or the lifecycle state.
    Component(const Component& o) : Object(o), mEnabled(o.mEnabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual uint8_t PerFrameCallbacks() const = 0;

    GameObject* gameObject() const { return mGameObject; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool on);
    // Enabled, awake and on an object that is active in the scene.
    bool isActiveAndEnabled() const { return mActive; }

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    // Physics contacts, delivered after the physics step to enabled components of the collider's object
    // and of its body's object; `other` is the collider on the other side.
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }

    // The primary pointer went down on, is dragged after going down on, or was released after going
    // down on this object's 3D collider (the camera's ray through the pointer hit it first).
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

    // Timed routines owned by this component; they stop when its object is destroyed or deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Delayed calls by name, in scaled seconds. A repeat rate above zero calls again at that interval.
    void Invoke(const std::string& name, float delay, Action call);
    void InvokeRepeating(const std::string& name, float delay, float repeatRate, Action call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Lookups on the owning object (defined in game_object.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Scene;

    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mActive = false;  // OnEnable has run and OnDisable has not
    bool mAwoken = false;
    bool mStarted = false;
    bool mStartQueued = false;
    bool mRemoved = false;  // being destroyed: dropped from the scene's lists before it is freed
    bool mDestroyQueued = false;
};

template <class Self, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    uint8_t PerFrameCallbacks() const override {
        // &Self::X names Component::X unless some class on the way down overrides it.
        uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&Self::Update), void (Component::*)()>)
            mask |= CallbackMask::Update;
        if constexpr (!std::is_same_v<decltype(&Self::FixedUpdate), void (Component::*)()>)
            mask |= CallbackMask::FixedUpdate;
        if constexpr (!std::is_same_v<decltype(&Self::LateUpdate), void (Component::*)()>)
            mask |= CallbackMask::LateUpdate;
        return mask;
    }
};

}  // namespace vt
