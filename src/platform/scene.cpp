/*
 * Runs a scene's objects from creation to removal. Cloned or new objects are linked into the tree
 * first and then activated through RefreshActive, which drives Awake, OnEnable and OnDisable and
 * queues Start; RunStarts then enters started components in the per-frame lists. Those lists hold
 * raw pointers, so removal has two stages: TearDown runs the final callbacks and sets flags, and
 * RunDestruction purges the lists before it frees memory. Routines and delayed calls follow the
 * same pattern, being flagged when stopped and erased after a walk, because callbacks may re-enter
 * the scene at nearly any point.
 */
#include "platform/scene.h"

#include <algorithm>
#include <optional>

#include "platform/log.h"
#include "platform/time.h"

namespace vt {

namespace detail {
// The same clock and frame counter that RunRoutines compares with a routine's wakeTime and
// wakeFrame.
double RoutineClockNow() { return Time::timeAsDouble(); }
uint64_t RoutineFrameNow() { return Time::frameCount(); }
}  // namespace detail

// One running routine. Entries are held by unique_ptr, so a RoutineEntry pointer stays valid when
// mRoutines grows while the routine is being resumed.
struct Scene::RoutineEntry {
    // make_unique picks up this class-level pair, so a block from RoutineBlockAlloc goes back to
    // RoutineBlockFree with the size it was requested with.
    static void* operator new(std::size_t size) { return detail::RoutineBlockAlloc(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        detail::RoutineBlockFree(block, size);
    }
    uint64_t id = 0;
    ObjectId owner;
    const Component* ownerPtr = nullptr;  // compared only, never dereferenced
    Routine routine;
    // Set instead of erasing, because the routine may be stopped from inside its own Resume or
    // during the walk in RunRoutines. PurgeRoutines does the erasing.
    bool stopped = false;
};

// One delayed call. Unlike routines these are stored by value, so a reference to an entry dies
// when AddInvoke makes mInvokes grow.
struct Scene::InvokeEntry {
    ObjectId owner;
    const Component* ownerPtr = nullptr;
    std::string name;
    double time = 0.0;
    // Above zero the call repeats at this interval in seconds; otherwise it runs once.
    float repeatRate = 0.0f;
    Action call;
    bool cancelled = false;
};

namespace {
Scene* gActiveScene = nullptr;

// Re-points handles copied while cloning a tree at the copies of their targets.
struct CloneContext final : detail::RefRemapHook {
    std::vector<std::pair<uint64_t, Object*>> map;
    std::vector<ObjectId*> fields;

    // Packs slot and generation into one sortable number: slot 3 with generation 2 gives
    // 0x0000000300000002. Two handles match only if both parts agree, so a stale handle to a
    // reused slot is not re-pointed.
    static uint64_t Key(ObjectId id) { return (static_cast<uint64_t>(id.slot) << 32) | id.gen; }
    void OnRefCopied(ObjectId* field) override { fields.push_back(field); }
    void Add(const Object& original, Object* copy) { map.emplace_back(Key(original.Id()), copy); }
    // Sorts the pairs once, then looks up each handle by binary search. A handle whose target is
    // not in the map, such as one to an object outside the cloned tree, keeps its value.
    void Patch() {
        std::sort(map.begin(), map.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (ObjectId* f : fields) {
            uint64_t k = Key(*f);
            auto it = std::lower_bound(map.begin(), map.end(), k,
                                       [](const auto& e, uint64_t key) { return e.first < key; });
            if (it != map.end() && it->first == k) *f = it->second->Id();
        }
    }
};

// Installs a hook for the length of a block and puts the previous one back on exit, also when
// Clone throws, so nested scopes unwind correctly.
struct HookScope {
    detail::RefRemapHook* previous;
    explicit HookScope(detail::RefRemapHook* h) : previous(detail::tRefRemapHook) {
        detail::tRefRemapHook = h;
    }
    ~HookScope() { detail::tRefRemapHook = previous; }
};
}  // namespace

Scene::Scene(std::string name) : mName(std::move(name)) {
    // The first scene built while none is active becomes the active one; later scenes need
    // SetActive.
    if (!gActiveScene) gActiveScene = this;
}

Scene::~Scene() {
    // Runs before the active pointer is cleared, so OnDestroy callbacks that use the free
    // functions still reach this scene if it is the active one. No other scene is promoted
    // afterwards.
    DestroyAll();
    if (gActiveScene == this) gActiveScene = nullptr;
}

Scene* Scene::Active() { return gActiveScene; }
void Scene::SetActive(Scene* scene) { gActiveScene = scene; }

// ---- creation ----

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    if (parent) {
        if (parent->gameObject()->scene() != this) {
            Log::Error("CreateGameObject: parent '" + parent->gameObject()->name + "' is not in scene '" +
                       mName + "'");
            return nullptr;
        }
        return parent->gameObject()->CreateChild(std::move(name));
    }
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    AdoptRoot(std::move(object));
    return raw;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    // The object is in the root list and knows its scene before RefreshActive, because that call
    // may run Awake and OnEnable, which can already query the scene or create more objects.
    mRoots.push_back(std::move(object));
    raw->mParent = nullptr;
    raw->mScene = this;
    RefreshActive(raw);
}

namespace {
// Copies a single object without children or components; CloneDetached walks the tree. Each copy
// is entered in the context so that handles to the original object can be found in Patch.
std::unique_ptr<GameObject> CloneTree(const GameObject& src, CloneContext& ctx) {
    auto copy = std::make_unique<GameObject>(src.name);
    copy->tag = src.tag;
    copy->SetActive(src.activeSelf());  // only the flag: the copy is not in a scene yet
    copy->transform().SetLocalPosition(src.transform().localPosition());
    copy->transform().SetLocalRotation(src.transform().localRotation());
    copy->transform().SetLocalScale(src.transform().localScale());
    ctx.Add(src, copy.get());
    return copy;
}
}  // namespace

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    if (parent && worldPositionStays) {
        return Spawn(original, parent, original.transform().position(), original.transform().rotation());
    }
    return Spawn(original, parent, std::nullopt, std::nullopt);
}

GameObject* Scene::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    return Spawn(original, parent, position, rotation);
}

struct Scene::ClonePair {
    const GameObject* src;
    GameObject* dst;
};

// Copies the tree, then its components, then re-points handles into the tree at the copies. The copy
// belongs to no scene yet; `order` lists every copied object, parents first.
std::unique_ptr<GameObject> Scene::CloneDetached(const GameObject& original, std::vector<ClonePair>& order) {
    CloneContext ctx;

    // Objects first, so that every handle into the tree can be re-pointed once components exist.
    std::unique_ptr<GameObject> root = CloneTree(original, ctx);
    order.push_back({&original, root.get()});
    // Breadth-first walk over a list that grows as it is read. It uses an index and reads order[i]
    // afresh because push_back may reallocate the list. Parents come before their children: a root
    // with children A and B gives root, A, B, and then the children of A.
    for (size_t i = 0; i < order.size(); ++i) {
        // One list for the children, with room for a couple gained in play (a target's pieces taken in
        // when it bursts, an arrow stuck in it) without growing it then.
        if (const size_t n = order[i].src->children().size()) order[i].dst->mChildren.reserve(n + 2);
        for (const auto& child : order[i].src->children()) {
            auto c = CloneTree(*child, ctx);
            c->mParent = order[i].dst;
            order.push_back({child.get(), c.get()});
            order[i].dst->mChildren.push_back(std::move(c));
        }
    }
    {
        // The hook covers just the component copies, the step in which handles are duplicated.
        HookScope hook(&ctx);
        for (const ClonePair& p : order) {
            for (const auto& comp : p.src->components()) {
                // A component already waiting for destruction is left out of the copy, so handles
                // to it are not re-pointed.
                if (comp->mDestroyQueued) continue;
                std::unique_ptr<Component> copy = comp->Clone();
                copy->mGameObject = p.dst;
                ctx.Add(*comp, copy.get());
                p.dst->mComponents.push_back(std::move(copy));
            }
        }
    }
    // Has to wait until every component is copied, since a handle in the first component may point
    // at the last one.
    ctx.Patch();
    return root;
}

GameObject* Scene::CloneIntoTemplate(const GameObject& original, GameObject& parent) {
    std::vector<ClonePair> order;
    std::unique_ptr<GameObject> root = CloneDetached(original, order);
    GameObject* raw = root.get();
    raw->mParent = &parent;
    // Attached after the copy is complete, so cloning an object into its own tree does not make
    // the walk visit the new child. No scene is set and no activation is run, so no Awake happens
    // here.
    parent.mChildren.push_back(std::move(root));
    raw->mTransform.MarkDirty();
    return raw;
}

GameObject* Scene::Spawn(const GameObject& original, Transform* parent, std::optional<Vector3> worldPosition,
                         std::optional<Quaternion> worldRotation) {
    if (parent && parent->gameObject()->scene() != this) {
        Log::Error("Instantiate: parent '" + parent->gameObject()->name + "' is not in scene '" + mName +
                   "'");
        return nullptr;
    }
    std::vector<ClonePair> order;
    std::unique_ptr<GameObject> root = CloneDetached(original, order);

    root->name = original.name + "(Clone)";
    GameObject* raw = root.get();
    // Placement is applied before the copy wakes, so Awake sees where it stands.
    const Transform* pt = parent;
    if (worldPosition)
        raw->mTransform.SetLocalPosition(pt ? pt->InverseTransformPoint(*worldPosition) : *worldPosition);
    if (worldRotation)
        raw->mTransform.SetLocalRotation(pt ? pt->rotation().Inverse() * *worldRotation : *worldRotation);

    // Everything in the copy now belongs to this scene; the lifecycle starts when it is attached.
    for (const ClonePair& p : order) {
        p.dst->mScene = this;
        // RefreshActive returns early when the state does not change, so each copy must start as
        // inactive for its activation callbacks to run. The scene pointer is set on the whole tree
        // first, as an Awake may reach any object in it.
        p.dst->mActiveInHierarchy = false;
    }
    if (parent) {
        GameObject* po = parent->gameObject();
        raw->mParent = po;
        po->mChildren.push_back(std::move(root));
        raw->mTransform.MarkDirty();
        RefreshActive(raw);
    } else {
        AdoptRoot(std::move(root));
    }
    return raw;
}

// ---- lifecycle ----

void Scene::RefreshActive(GameObject* object) {
    bool parentActive = object->mParent ? object->mParent->mActiveInHierarchy : true;
    bool now = parentActive && object->mActiveSelf && !object->mDestroyQueued;
    if (now == object->mActiveInHierarchy) return;
    object->mActiveInHierarchy = now;
    // Callbacks may add components or children; indices keep the walk valid.
    for (size_t i = 0; i < object->mComponents.size(); ++i) {
        Component* c = object->mComponents[i].get();
        if (now) {
            ActivateComponent(c);
        } else {
            DeactivateComponent(c);
            // Deactivating the object ends its routines; delayed calls are not cancelled here.
            StopRoutinesOf(c);
        }
        if (object->mActiveInHierarchy != now)
            return;  // a callback flipped it back; that call handled the rest
    }
    for (size_t i = 0; i < object->mChildren.size(); ++i) RefreshActive(object->mChildren[i].get());
}

void Scene::ActivateComponent(Component* c) {
    GameObject* go = c->mGameObject;
    if (c->mRemoved || !go->mActiveInHierarchy) return;
    // Awake runs once in a component's life, even if the component is disabled, and before its
    // first OnEnable.
    if (!c->mAwoken) {
        c->mAwoken = true;
        c->Awake();
    }
    // Checked again because Awake may have disabled the component, deactivated its object, or
    // already brought it through this step by a nested call. Setting mActive before OnEnable keeps
    // a re-entrant call from enabling it twice.
    if (c->mEnabled && !c->mActive && go->mActiveInHierarchy && !c->mRemoved) {
        c->mActive = true;
        c->OnEnable();
        if (!c->mStarted) QueueStart(c);
    }
}

void Scene::DeactivateComponent(Component* c) {
    if (!c->mActive) return;
    c->mActive = false;
    c->OnDisable();
}

void Scene::QueueStart(Component* c) {
    if (c->mStartQueued || c->mStarted) return;
    c->mStartQueued = true;
    mStartQueue.push_back(c);
}

void Scene::OnComponentAdded(Component* c) {
    if (c->mGameObject->mActiveInHierarchy) ActivateComponent(c);
}

void Scene::RunStarts() {
    mStartBatch.clear();
    // The queue is swapped out before the walk, so components queued by a Start callback wait for
    // the next RunStarts instead of changing the list being read.
    std::swap(mStartQueue, mStartBatch);
    for (Component* c : mStartBatch) {
        if (c->mRemoved) continue;
        // Cleared even when the component is skipped below; otherwise QueueStart would refuse it
        // on a later enable and Start would never run.
        c->mStartQueued = false;
        if (!c->mActive || c->mStarted)
            continue;  // disabled before its first frame: starts when enabled again
        c->mStarted = true;
        uint8_t mask = c->PerFrameCallbacks();
        // A component joins these lists once, as mStarted is already set. Disabling it later does
        // not take it out; the phase loops skip it through mActive.
        if (mask & CallbackMask::Update) mUpdateList.push_back(c);
        if (mask & CallbackMask::FixedUpdate) mFixedList.push_back(c);
        if (mask & CallbackMask::LateUpdate) mLateList.push_back(c);
        c->Start();
    }
    mStartBatch.clear();
}

// The lists only grow in RunStarts and only shrink in PurgeRemoved, so plain loops are safe here.
void Scene::RunFixedUpdate() {
    for (Component* c : mFixedList)
        if (c->mActive) c->FixedUpdate();
}
void Scene::RunUpdate() {
    for (Component* c : mUpdateList)
        if (c->mActive) c->Update();
}
void Scene::RunLateUpdate() {
    for (Component* c : mLateList)
        if (c->mActive) c->LateUpdate();
}

void Scene::NotifyApplicationPause(bool paused) {
    // Collected first because a pause callback may change the hierarchy being walked. A component
    // disabled by an earlier callback is still notified, but one that has been torn down is not.
    std::vector<Component*> active;
    for (const auto& r : mRoots) {
        for (Component* c : r->GetComponentsInChildren<Component>(false))
            if (c->mActive) active.push_back(c);
    }
    for (Component* c : active)
        if (!c->mRemoved) c->OnApplicationPause(paused);
}

// ---- destruction ----

void Scene::Destroy(GameObject* object) {
    if (!object || object->mDestroyQueued) return;
    if (object->mScene != this) {
        Log::Error("Destroy: '" + object->name + "' is not in scene '" + mName + "'");
        return;
    }
    // Just flags and queues; the callbacks run in RunDestruction. The flag also makes a second
    // Destroy in the same frame do nothing.
    object->mDestroyQueued = true;
    mDestroyQueue.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->mDestroyQueued) return;
    component->mDestroyQueued = true;
    mComponentDestroyQueue.emplace_back(component);
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    // Holds a handle and not a pointer, so an object destroyed earlier by other means simply drops
    // out. With a delay of 2 at time 10, the first RunDestruction at time 12 or later takes it.
    mDelayedDestroys.push_back({Ref<GameObject>(object), Time::timeAsDouble() + delaySeconds});
}

void Scene::MarkRemoved(Component* c) {
    c->mRemoved = true;
    mHasRemoved = true;
}

// Final callbacks in order: OnDisable if active, then OnDestroy if it ever woke. Routines and
// delayed calls are stopped after OnDestroy, so those it starts are caught too. The mRemoved check
// makes a repeated call harmless, for instance when both a component and its object were queued.
void Scene::TearDown(Component* c) {
    if (c->mRemoved) return;
    DeactivateComponent(c);
    if (c->mAwoken) c->OnDestroy();
    StopRoutinesOf(c);
    CancelInvokes(c, nullptr);
    MarkRemoved(c);
}

void Scene::TearDown(GameObject* object) {
    // Set before any callback, so a Destroy on this object from OnDestroy is ignored and
    // RefreshActive cannot turn it active again.
    object->mDestroyQueued = true;
    for (size_t i = 0; i < object->mComponents.size(); ++i) TearDown(object->mComponents[i].get());
    for (size_t i = 0; i < object->mChildren.size(); ++i) TearDown(object->mChildren[i].get());
}

// Must run after TearDown and before the components are freed, since these lists hold raw
// pointers.
void Scene::PurgeRemoved() {
    if (!mHasRemoved) return;
    auto gone = [](Component* c) { return c->mRemoved; };
    std::erase_if(mUpdateList, gone);
    std::erase_if(mFixedList, gone);
    std::erase_if(mLateList, gone);
    std::erase_if(mStartQueue, gone);
    mHasRemoved = false;
}

namespace {
std::unique_ptr<GameObject> Detach(std::vector<std::unique_ptr<GameObject>>& list, GameObject* object) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == object) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}
}  // namespace

void Scene::RunDestruction() {
    if (!mDelayedDestroys.empty()) {
        double now = Time::timeAsDouble();
        std::erase_if(mDelayedDestroys, [&](const DelayedDestroy& d) {
            if (!d.object) return true;
            if (now < d.time) return false;
            // Adds to mDestroyQueue and leaves mDelayedDestroys alone, so it can be called while
            // that list is being filtered. The object is then destroyed in this same pass.
            Destroy(d.object.get());
            return true;
        });
    }
    // OnDestroy may destroy further objects; those go in the same pass.
    for (int round = 0; round < 16 && (!mDestroyQueue.empty() || !mComponentDestroyQueue.empty()); ++round) {
        mDestroyBatch.clear();
        // Swapping leaves the queues empty for requests made by the callbacks below, which the
        // next round picks up.
        std::swap(mDestroyQueue, mDestroyBatch);
        std::vector<Ref<Component>> components;
        std::swap(components, mComponentDestroyQueue);

        // All callbacks of the round run before anything is freed, so an OnDestroy can still reach
        // the other objects and components of its batch.
        for (auto& ref : components)
            if (Component* c = ref.get()) TearDown(c);
        for (auto& ref : mDestroyBatch)
            if (GameObject* o = ref.get()) TearDown(o);
        PurgeRemoved();
        PurgeRoutines();

        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            auto& list = c->mGameObject->mComponents;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (auto& ref : mDestroyBatch) {
            GameObject* o = ref.get();
            if (!o) continue;  // went with a destroyed parent
            // Taken out of its owner's list before being freed, so the list never holds a
            // half-destroyed object.
            auto owned = Detach(o->mParent ? o->mParent->mChildren : mRoots, o);
            if (o->mParent) o->mParent->mTransform.MarkDirty();
            owned.reset();
        }
        mDestroyBatch.clear();
    }
}

void Scene::DestroyAll() {
    // Tears down every root before any is freed, so callbacks can still look across the tree. The
    // index loop also covers roots that callbacks add on the way.
    for (size_t i = 0; i < mRoots.size(); ++i) TearDown(mRoots[i].get());
    PurgeRemoved();
    mRoutines.clear();
    mInvokes.clear();
    mRoots.clear();
    mDestroyQueue.clear();
    mComponentDestroyQueue.clear();
    mDelayedDestroys.clear();
    mUpdateList.clear();
    mFixedList.clear();
    mLateList.clear();
    mStartQueue.clear();
}

// ---- queries ----

namespace {
// Depth-first, parent before children. An inactive object ends the search of its whole subtree.
GameObject* FindByName(const GameObject& o, std::string_view name) {
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name == name) return const_cast<GameObject*>(&o);
    for (const auto& c : o.children())
        if (GameObject* f = FindByName(*c, name)) return f;
    return nullptr;
}
void CollectByTag(const GameObject& o, std::string_view tag, std::vector<GameObject*>& out) {
    if (!o.activeInHierarchy()) return;
    if (o.tag == tag) out.push_back(const_cast<GameObject*>(&o));
    for (const auto& c : o.children()) CollectByTag(*c, tag, out);
}
size_t CountTree(const GameObject& o) {
    size_t n = 1;
    for (const auto& c : o.children()) n += CountTree(*c);
    return n;
}
}  // namespace

GameObject* Scene::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& r : mRoots)
            if (GameObject* f = FindByName(*r, path)) return f;
        return nullptr;
    }
    // Splits at the first slash: "Canvas/HUD/BtnStore" looks for a root "Canvas" and hands
    // "HUD/BtnStore" to its transform. If several roots share the name, the next is tried when the
    // path is missing or inactive under one.
    std::string_view first = path.substr(0, slash);
    for (const auto& r : mRoots) {
        if (r->name != first) continue;
        Transform* t = r->transform().Find(path.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& r : mRoots) CollectByTag(*r, tag, out);
    return out;
}

size_t Scene::ObjectCount() const {
    size_t n = 0;
    for (const auto& r : mRoots) n += CountTree(*r);
    return n;
}

// ---- routines and delayed calls ----

RoutineId Scene::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner->mGameObject->mActiveInHierarchy) {
        Log::Warning("Routine not started: '" + owner->mGameObject->name + "' is inactive");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++mNextRoutineId;
    entry->owner = owner->Id();
    entry->ownerPtr = owner;
    entry->routine = std::move(routine);
    RoutineEntry* raw = entry.get();
    // Stored before the first Resume, so a routine that stops its owner's routines while running
    // finds its own entry.
    mRoutines.push_back(std::move(entry));
    // Runs the routine at once up to its first wait. One that finishes here is only flagged,
    // because this call may come from inside the walk in RunRoutines.
    if (!raw->routine.Resume()) {
        raw->stopped = true;
        mRoutinesDirty = true;
    }
    return {raw->id};
}

void Scene::StopRoutine(RoutineId id) {
    for (auto& e : mRoutines) {
        if (e->id == id.value) {
            e->stopped = true;
            mRoutinesDirty = true;
        }
    }
}

void Scene::StopRoutinesOf(const Component* owner) {
    for (auto& e : mRoutines) {
        if (e->ownerPtr == owner && !e->stopped) {
            e->stopped = true;
            mRoutinesDirty = true;
        }
    }
}

void Scene::RunRoutines(bool endOfFrame) {
    const double now = Time::timeAsDouble();
    const uint64_t frame = Time::frameCount();
    // Routines started during this pass have already run to their first wait.
    const size_t count = mRoutines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* e = mRoutines[i].get();
        if (e->stopped) continue;
        // Covers an owner that no longer exists; a routine must not resume into a freed component.
        if (!detail::Resolve(e->owner)) {
            e->stopped = true;
            mRoutinesDirty = true;
            continue;
        }
        const Routine::promise_type& p = e->routine.handle().promise();
        // Each pass takes its own kinds of wait: the end-of-frame pass resumes EndOfFrame waits,
        // the other pass timed and next-frame ones. A routine waiting until 5.0 resumes in the
        // first ordinary pass where the time is at least 5.0.
        bool due = endOfFrame ? p.wait == WaitKind::EndOfFrame
                              : (p.wait == WaitKind::Seconds && now >= p.wakeTime) ||
                                    (p.wait == WaitKind::NextFrame && frame >= p.wakeFrame);
        if (!due) continue;
        if (!e->routine.Resume()) {
            e->stopped = true;
            mRoutinesDirty = true;
        }
    }
    PurgeRoutines();
}

void Scene::PurgeRoutines() {
    if (!mRoutinesDirty) return;
    std::erase_if(mRoutines, [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped; });
    mRoutinesDirty = false;
}

void Scene::AddInvoke(Component* owner, const std::string& name, float delay, float repeatRate, Action call) {
    InvokeEntry e;
    e.owner = owner->Id();
    e.ownerPtr = owner;
    e.name = name;
    // A negative delay counts as zero.
    e.time = Time::timeAsDouble() + std::max(0.0f, delay);
    e.repeatRate = repeatRate;
    e.call = std::move(call);
    mInvokes.push_back(std::move(e));
}

void Scene::CancelInvokes(const Component* owner, const std::string* name) {
    // A null name cancels all of the owner's calls. Entries are flagged and not erased, as this
    // may run from a call made inside the walk over mInvokes.
    for (auto& e : mInvokes)
        if (e.ownerPtr == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool Scene::HasInvoke(const Component* owner, const std::string& name) const {
    for (const auto& e : mInvokes)
        if (!e.cancelled && e.ownerPtr == owner && e.name == name && detail::Resolve(e.owner)) return true;
    return false;
}

void Scene::RunRoutinesAndInvokes() {
    RunRoutines(false);
    if (mInvokes.empty()) return;
    const double now = Time::timeAsDouble();
    // Fixed before the walk, so a call added by another call waits for the next pass even with
    // zero delay. One added by a routine just above is already counted and can run now.
    const size_t count = mInvokes.size();
    bool anyCancelled = false;
    for (size_t i = 0; i < count; ++i) {
        InvokeEntry& e = mInvokes[i];
        if (!e.cancelled && !detail::Resolve(e.owner)) e.cancelled = true;
        if (e.cancelled) {
            anyCancelled = true;
            continue;
        }
        if (now < e.time) continue;
        Action call;
        if (e.repeatRate > 0.0f) {
            // Advances from the planned time and not from now, so late frames cause no drift: a
            // call due at 2.0 with rate 0.5 that runs at 2.1 is next due at 2.5. After a long
            // frame it catches up by one call per pass.
            e.time += e.repeatRate;
            // Copied, or moved for a one-time call, into a local before running, since growth of
            // mInvokes during the call would otherwise destroy the function being executed.
            call = e.call;
        } else {
            call = std::move(e.call);
            e.cancelled = true;
            anyCancelled = true;
        }
        call();  // may add entries: e is not touched after this
    }
    if (anyCancelled) std::erase_if(mInvokes, [](const InvokeEntry& e) { return e.cancelled; });
}

void Scene::RunEndOfFrameRoutines() { RunRoutines(true); }

size_t Scene::PendingRoutineCount() const {
    size_t n = 0;
    for (const auto& e : mRoutines)
        if (!e->stopped) ++n;
    return n;
}

size_t Scene::PendingInvokeCount() const {
    size_t n = 0;
    for (const auto& e : mInvokes)
        if (!e.cancelled) ++n;
    return n;
}

// ---- shortcuts ----

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    Scene* s = Scene::Active();
    return s ? s->Instantiate(original, parent, worldPositionStays) : nullptr;
}
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    Scene* s = Scene::Active();
    return s ? s->Instantiate(original, position, rotation, parent) : nullptr;
}
void Destroy(GameObject* object) {
    // Uses the object's own scene, not the active one; objects outside any scene, such as
    // templates, are ignored.
    if (object && object->scene()) object->scene()->Destroy(object);
}
void Destroy(Component* component) {
    if (component && component->gameObject() && component->gameObject()->scene())
        component->gameObject()->scene()->Destroy(component);
}
void Destroy(GameObject* object, float delaySeconds) {
    if (object && object->scene()) object->scene()->Destroy(object, delaySeconds);
}
GameObject* FindGameObject(std::string_view nameOrPath) {
    Scene* s = Scene::Active();
    return s ? s->Find(nameOrPath) : nullptr;
}

}  // namespace vt
