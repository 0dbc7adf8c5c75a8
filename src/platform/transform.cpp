/*
 * Stores each object's local placement and derives its world placement on demand. Setters write
 * local values and mark the transform and its descendants dirty; localToWorldMatrix later rebuilds
 * from the parent down, and the inverse is rebuilt only when asked for. The parent and child links
 * live in GameObject, with root objects listed in the Scene, so the hierarchy methods here read
 * and edit those lists directly.
 */
#include "platform/transform.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace vt {

void Transform::MarkDirty() {
    // Bumped before the early return, so repeated moves still show in the version while the matrix
    // is out of date.
    ++mVersion;
    if (mDirty) return;  // a dirty transform's descendants are already dirty
    mDirty = true;
    for (const auto& child : mOwner->mChildren) child->mTransform.MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    mLocalPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
    // Normalizing keeps small errors from building up when rotations are multiplied repeatedly, as
    // Rotate does.
    mLocalRotation = q.Normalized();
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    mLocalScale = s;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (mDirty) {
        // The inverse is marked stale here rather than in MarkDirty, because worldToLocalMatrix
        // goes through this method first.
        mInverseDirty = true;
        Matrix4x4 local = Matrix4x4::TRS(mLocalPosition, mLocalRotation, mLocalScale);
        const Transform* p = parent();
        // Asking the parent first cleans its whole chain, so a clean transform has only clean
        // ancestors. MarkDirty relies on this when it stops at a dirty one.
        mWorld = p ? p->localToWorldMatrix() * local : local;
        mDirty = false;
    }
    return mWorld;
}

Vector3 Transform::position() const {
    // A root's world position is its local one, as the matrix would give it, without building it.
    if (!mOwner->mParent) return mLocalPosition;
    // While this transform's own matrix is out of date, its translation alone is worked out (the same
    // sums the full product would do for it), and the rest of the matrix waits until it is asked for.
    if (mDirty) return mOwner->mParent->mTransform.localToWorldMatrix().MultiplyPoint(mLocalPosition);
    // The translation sits in row 3 of the matrix.
    return {mWorld.m[3][0], mWorld.m[3][1], mWorld.m[3][2]};
}

void Transform::SetPosition(Vector3 p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

// Multiplies quaternions up the chain instead of reading the matrix, so scale does not enter the
// result.
Quaternion Transform::rotation() const {
    const Transform* par = parent();
    return par ? par->rotation() * mLocalRotation : mLocalRotation;
}

void Transform::SetRotation(Quaternion q) {
    const Transform* par = parent();
    // Undoes the parent's rotation first: under a parent turned 90 degrees about z, a world angle
    // of 120 is stored as a local 30.
    SetLocalRotation(par ? par->rotation().Inverse() * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    // Both worked out against the parent as SetPosition and SetRotation would, with one dirtying pass.
    const Transform* par = parent();
    // Both conversions depend on the parent alone, so writing the position before the rotation
    // does not disturb either.
    mLocalPosition = par ? par->InverseTransformPoint(p) : p;
    mLocalRotation = (par ? par->rotation().Inverse() * q : q).Normalized();
    MarkDirty();
}

Vector3 Transform::lossyScale() const {
    const Transform* par = parent();
    return par ? Vector3::Scale(par->lossyScale(), mLocalScale) : mLocalScale;
}

void Transform::SetRight(Vector3 dir) {
    // A direction with no x or y part has no angle about z, so the rotation is left as it was.
    if (dir.x == 0.0f && dir.y == 0.0f) return;
    SetRotation(Quaternion::Euler(0, 0, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg));
}
void Transform::SetUp(Vector3 dir) {
    if (dir.x == 0.0f && dir.y == 0.0f) return;
    // Up already points at 90 degrees when unrotated, hence the offset: (0, 1) gives 0 and (-1, 0)
    // gives 180 - 90 = 90.
    SetRotation(Quaternion::Euler(0, 0, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg - 90.0f));
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    // Must come before the flag is tested, since rebuilding the world matrix is what sets
    // mInverseDirty.
    const Matrix4x4& world = localToWorldMatrix();
    if (mInverseDirty) {
        mWorldInverse = world.InverseAffine();
        mInverseDirty = false;
    }
    return mWorldInverse;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }

Transform* Transform::parent() const { return mOwner->mParent ? &mOwner->mParent->mTransform : nullptr; }

Transform* Transform::root() const {
    GameObject* o = mOwner;
    while (o->mParent) o = o->mParent;
    return &o->mTransform;
}

int Transform::childCount() const { return static_cast<int>(mOwner->mChildren.size()); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &mOwner->mChildren[static_cast<size_t>(index)]->mTransform;
}

// Walks one name per level and returns nullptr at the first level without a match. The first child
// with a matching name is taken, with no return to a later namesake. An empty path gives this
// transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B" finds the same object as "A/B".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : t->mOwner->mChildren) {
            if (child->name == part) {
                next = &child->mTransform;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

// Starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

namespace {
// Returns the list that owns the object: its parent's children or its scene's roots, or nullptr
// when it has neither.
std::vector<std::unique_ptr<GameObject>>* Siblings(GameObject* o) {
    if (o->parentObject())
        return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&o->parentObject()->children());
    if (o->scene()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&o->scene()->roots());
    return nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    auto* list = Siblings(mOwner);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == mOwner) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = Siblings(mOwner);
    if (!list || list->empty()) return;
    int from = GetSiblingIndex();
    // The index means the place after removal. In A, B, C, D, moving A to 2 first leaves B, C, D
    // and then gives B, C, A, D.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    auto item = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(item));
}

// Checks the move, notes the world placement, hands ownership to the new list, then works the
// local values out again if the world placement is to stay.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* me = mOwner;
    GameObject* np = newParent ? newParent->mOwner : nullptr;
    if (np == me->mParent) return;
    // IsChildOf includes the transform itself, so this also refuses making an object its own
    // parent.
    if (np && newParent->IsChildOf(this)) {
        Log::Error("Cannot parent '" + me->name + "' under its own descendant '" + np->name + "'");
        return;
    }
    Scene* scene = me->mScene;
    if (np && np->mScene != scene) {
        Log::Error("Cannot parent '" + me->name + "' under '" + np->name +
                   "': they are not in the same scene");
        return;
    }
    if (!np && !scene) {
        Log::Error("Cannot make template object '" + me->name + "' a scene root");
        return;
    }

    // Read before relinking, because all three are computed through the current parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    auto* from = Siblings(me);
    std::unique_ptr<GameObject> owned;
    for (auto it = from->begin(); it != from->end(); ++it) {
        if (it->get() == me) {
            // Ownership is taken out before the slot is erased; erasing a slot that still held the
            // object would destroy it.
            owned = std::move(*it);
            from->erase(it);
            break;
        }
    }
    me->mParent = np;
    if (np) {
        np->mChildren.push_back(std::move(owned));
    } else {
        scene->mRoots.push_back(std::move(owned));
    }
    // The cached matrix was built against the old parent, so it is stale even when the local
    // values do not change.
    MarkDirty();

    if (worldPositionStays) {
        const Transform* par = parent();
        if (par) {
            Vector3 ps = par->lossyScale();
            // A world scale of 6 under a parent scale of 2 becomes 3. Where the parent's scale is
            // 0, the world value is kept to avoid dividing by zero.
            auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
            mLocalScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            mLocalScale = worldScale;
        }
        // These setters convert against the new parent, so they must run after mParent has
        // changed.
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    me->RefreshActiveState();
}

}  // namespace vt
