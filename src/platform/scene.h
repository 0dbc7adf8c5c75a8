// The scene: owns its root objects, runs their components' lifecycle, spawns template copies,
// destroys objects at the end of the frame, answers queries, and schedules routines and delayed calls.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"

namespace vt {

class Scene {
public:
    explicit Scene(std::string name = "Scene");
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return mName; }
    // The scene the engine is running (the one free functions such as Instantiate act on).
    static Scene* Active();
    static void SetActive(Scene* scene);

    // Creates an empty object, active, at the root or under parent.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

    // Spawns a deep copy of original (a template or a live object): objects, components and their
    // settings; handles that pointed inside original point into the copy. The copy is named after the
    // original with the suffix "(Clone)". With a parent and worldPositionStays the copy keeps the
    // original's world placement, else its local placement is the original's local placement.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                            bool worldPositionStays = false);
    GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // The same deep copy, made the last child of an object outside any scene (a template being built). The
    // copy keeps the original's name and local placement.
    static GameObject* CloneIntoTemplate(const GameObject& original, GameObject& parent);

    // Destruction takes effect at the end of the frame; until then the object still reads as alive.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void Destroy(GameObject* object, float delaySeconds);

    // Queries. Objects inactive in the hierarchy are skipped unless includeInactive is set.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& r : mRoots)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& r : mRoots) {
            auto part = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    // An active object by name anywhere in the scene, or by a slash-separated path from a root
    // ("Canvas/HUD/BtnStore"; a leading slash is allowed).
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return mRoots; }
    size_t ObjectCount() const;

    // Frame phases, called by the engine in this order each frame (see Engine::Step).
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutinesAndInvokes();
    void RunLateUpdate();
    void RunEndOfFrameRoutines();
    void RunDestruction();
    void NotifyApplicationPause(bool paused);

    // Destroys every object now (scene unload), with their OnDisable and OnDestroy.
    void DestroyAll();

    // Numbers for tests and benchmarks.
    size_t PendingRoutineCount() const;
    size_t PendingInvokeCount() const;

private:
    struct ClonePair;
    static std::unique_ptr<GameObject> CloneDetached(const GameObject& original,
                                                     std::vector<ClonePair>& order);
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct RoutineEntry;
    struct InvokeEntry;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double time;
    };

    GameObject* Spawn(const GameObject& original, Transform* parent, std::optional<Vector3> worldPosition,
                      std::optional<Quaternion> worldRotation);

    // Lifecycle plumbing.
    void AdoptRoot(std::unique_ptr<GameObject> object);
    void RefreshActive(GameObject* object);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void QueueStart(Component* c);
    void OnComponentAdded(Component* c);
    void TearDown(GameObject* object);
    void TearDown(Component* c);
    void MarkRemoved(Component* c);
    void PurgeRemoved();

    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    void AddInvoke(Component* owner, const std::string& name, float delay, float repeatRate, Action call);
    void CancelInvokes(const Component* owner, const std::string* name);
    bool HasInvoke(const Component* owner, const std::string& name) const;
    void RunRoutines(bool endOfFrame);
    void PurgeRoutines();

    std::string mName;
    std::vector<std::unique_ptr<GameObject>> mRoots;

    std::vector<Component*> mUpdateList;
    std::vector<Component*> mFixedList;
    std::vector<Component*> mLateList;
    std::vector<Component*> mStartQueue;
    std::vector<Component*> mStartBatch;  // reused buffer
    bool mHasRemoved = false;

    std::vector<Ref<GameObject>> mDestroyQueue;
    std::vector<Ref<Component>> mComponentDestroyQueue;
    std::vector<Ref<GameObject>> mDestroyBatch;  // reused buffer
    std::vector<DelayedDestroy> mDelayedDestroys;

    std::vector<std::unique_ptr<RoutineEntry>> mRoutines;
    std::vector<InvokeEntry> mInvokes;
    uint64_t mNextRoutineId = 0;
    bool mRoutinesDirty = false;
};

// Shortcuts on the active scene, for game code.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);
void Destroy(GameObject* object, float delaySeconds);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    Scene* s = Scene::Active();
    return s ? s->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Scene* s = Scene::Active();
    return s ? s->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}
GameObject* FindGameObject(std::string_view nameOrPath);

}  // namespace vt
