// Scene objects: a name, a tag, an active flag, a transform, components and child objects.
//
// An object lives either in a scene, where its components run, or in an object template (an inactive
// tree outside the scene, see ObjectTemplate), where nothing runs until a copy is spawned.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

namespace vt {

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return mTransform; }
    const Transform& transform() const { return mTransform; }

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    // The scene this object runs in, or nullptr inside an object template.
    Scene* scene() const { return mScene; }
    bool IsTemplate() const { return mScene == nullptr; }
    // Destroy() has been called; the object goes at the end of the frame.
    bool IsDestroyQueued() const { return mDestroyQueued; }

    // Creates a child object in the same scene or template, with a local placement of zero.
    GameObject* CreateChild(std::string childName);

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : mComponents)
            if (!c->mDestroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : mComponents)
            if (!c->mDestroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its children depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveForQuery()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : mChildren)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Calls f(T*) for what GetComponentsInChildren would list, in its order, without building the list.
    template <class T, class F>
    void ForEachInChildren(bool includeInactive, F&& f) const {
        if (!includeInactive && !ActiveForQuery()) return;
        for (const auto& c : mComponents)
            if (!c->mDestroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) f(t);
        for (const auto& child : mChildren) child->ForEachInChildren<T>(includeInactive, f);
    }
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->mParent)
            if (includeInactive || o->ActiveForQuery())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }
    GameObject* parentObject() const { return mParent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return mChildren; }

private:
    friend class Transform;
    friend class Scene;
    friend class ObjectTemplate;
    friend class Component;

    void Attach(std::unique_ptr<Component> c);
    // Recomputes active-in-hierarchy for this subtree; in a scene this runs the lifecycle.
    void RefreshActiveState();
    // Active in the hierarchy in a scene, or authored active inside a template.
    bool ActiveForQuery() const { return mActiveInHierarchy; }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveForQuery()) return;
        for (const auto& c : mComponents)
            if (!c->mDestroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : mChildren) child->CollectInChildren(out, includeInactive);
    }

    Transform mTransform{this};
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    GameObject* mParent = nullptr;
    Scene* mScene = nullptr;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mDestroyQueued = false;
};

template <class T>
T* Component::GetComponent() const {
    return mGameObject ? mGameObject->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return mGameObject ? mGameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return mGameObject ? mGameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return mGameObject ? mGameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

// An inactive object tree outside the scene; Scene::Instantiate spawns deep copies of it.
class ObjectTemplate {
public:
    explicit ObjectTemplate(std::string name);
    GameObject& root() { return *mRoot; }
    const GameObject& root() const { return *mRoot; }

private:
    std::unique_ptr<GameObject> mRoot;
};

}  // namespace vt
