#pragma once

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

enum class Space { World, Self };

// Position, rotation and scale of a game object, relative to its parent, and the
// ordered children. Every game object has exactly one.
class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (null: to the scene root). With
    // worldPositionStays the world pose is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 v) {
        WriteLocalPosition(v);
        if (isRect_) OnLocalPositionWritten();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { WriteLocal(localRotation_, q); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 v) { WriteLocal(localScale_, v); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    // Kept from call to call until this transform or one above it changes.
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 euler, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

    // The pose is copied; parent and children are rebuilt by the copy of the tree.
    Transform(const Transform& other)
        : Component(other),
          localPosition_(other.localPosition_),
          localRotation_(other.localRotation_),
          localScale_(other.localScale_),
          isRect_(other.isRect_) {}

    // True for the UI's rect transforms (set by the derived kind), so callers need no cast.
    bool isRect() const { return isRect_; }

protected:
    // Takes over another transform's place in the hierarchy (used when a game object's
    // transform is replaced by a derived kind).
    void TakeOver(Transform& old);
    // Writes the local position without telling the derived kind.
    void WriteLocalPosition(Vector3 v) { WriteLocal(localPosition_, v); }
    void MarkAsRect() { isRect_ = true; }

    // Hooks of a derived kind. The first runs after the local position was written through
    // this interface (only for rect kinds); the second after this transform was placed
    // under another parent, came out of a copy of a tree, or took over another transform's
    // place. Both run after the change, before any creation or enable hooks it causes.
    virtual void OnLocalPositionWritten() {}
    virtual void OnHierarchyChanged() {}

private:
    friend class GameObject;
    friend class Engine;

    // A local value is written; the world matrices below go stale only when it changes (to
    // the bit: a rewrite of the same value keeps them).
    template <class V>
    void WriteLocal(V& field, const V& value) {
        if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
        field = value;
        InvalidateWorld();
    }
    // Drops the kept world matrix of this transform and those below it. A transform whose
    // matrix is stale has stale ones below it, so the walk stops there.
    void InvalidateWorld() {
        if (!worldValid_) return;
        worldValid_ = false;
        for (Transform* c : children_) c->InvalidateWorld();
    }

    mutable Matrix4x4 world_;
    mutable bool worldValid_ = false;
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool isRect_ = false;
};

}  // namespace platform
