// A scene object's placement: local and world position, rotation (Euler degrees or quaternion) and scale,
// within the parent-child hierarchy.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math.h"

namespace vt {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : mOwner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return mOwner; }

    Vector3 localPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return mLocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as the product of the local scales up the hierarchy.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void SetRight(Vector3 dir);  // turns about z so that right points along dir (2D facing)
    void SetUp(Vector3 dir);     // turns about z so that up points along dir

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(mLocalRotation * Quaternion::Euler(eulerDegrees)); }

    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }
    const Matrix4x4& localToWorldMatrix() const;
    // The inverse of localToWorldMatrix, kept until the placement changes (children placed in world
    // coordinates ask their parent for it).
    const Matrix4x4& worldToLocalMatrix() const;

    // Hierarchy.
    Transform* parent() const;
    Transform* root() const;
    // Moves this object under a new parent (nullptr: a root of its scene). With worldPositionStays the
    // world placement is kept and the local values change; without it the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // Finds a descendant by a slash-separated path of child names ("Bow/String"), inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // SetSiblingIndex clamps to the last place among the siblings.
    void SetAsLastSibling() { SetSiblingIndex(0x7fffffff); }

    // Bumped whenever the world placement of this transform may have changed (its own or an ancestor's),
    // so systems that mirror transforms (physics) can tell that somebody else moved it.
    uint32_t version() const { return mVersion; }

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();

    GameObject* mOwner;
    Vector3 mLocalPosition{};
    Quaternion mLocalRotation{};
    Vector3 mLocalScale{1, 1, 1};
    mutable Matrix4x4 mWorld;
    mutable Matrix4x4 mWorldInverse;
    mutable bool mDirty = true;
    mutable bool mInverseDirty = true;
    uint32_t mVersion = 0;
};

}  // namespace vt
