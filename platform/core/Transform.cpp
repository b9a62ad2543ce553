/*
 * Implements the transform tree: each node stores local values and links to its parent and
 * children, and world values are derived by walking up the parents. World setters convert back to
 * local space and write through the local setters. Changes of parent or order also update the
 * scene's root list and the engine's hierarchy version, and a change of parent can switch an
 * object's hooks on or off. The component shortcuts to the game object are defined here too.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

// This and the accessors below dereference gameObject_ unchecked, so the component must be
// attached first.
Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}

// Puts this transform in the place of the old one and leaves the old one without parent or
// children. Scene root lists hold game objects, so only a parent's child list needs its pointer
// swapped.
void Transform::TakeOver(Transform& old) {
    worldValid_ = false;
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    parent_ = old.parent_;
    children_ = std::move(old.children_);
    old.children_.clear();
    for (Transform* c : children_) {
        c->parent_ = this;
        c->InvalidateWorld();
    }
    // Replacing in place keeps the sibling order.
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    old.parent_ = nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (Scene* s = gameObject().scene()) {
        auto it = std::find(s->roots.begin(), s->roots.end(), &gameObject());
        return static_cast<int>(it - s->roots.begin());
    }
    return 0;
}

// The item is removed before the index is applied, so the index counts positions without it: in A,
// B, C, moving A to 1 gives B, A, C. Out-of-range values are clamped to the first or last place.
void Transform::SetSiblingIndex(int index) {
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, item);
    };
    if (parent_)
        move(parent_->children_, this);
    else if (Scene* s = gameObject().scene())
        move(s->roots, &gameObject());
    if (Engine* e = Engine::TryCurrent()) ++e->hierarchyVersion_;
}

void Transform::SetAsLastSibling() {
    // Any index beyond the list is clamped to its end.
    SetSiblingIndex(1 << 30);
}

// Each path segment is matched against direct children only, and the first match in sibling order
// is taken without backtracking: if two children are named "a" and only the second has "b", "a/b"
// finds nothing. An empty path gives this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject().name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which lets SetParent refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Debug::LogError("SetParent: '" + gameObject().name() +
                        "' cannot be placed under its own child.");
        return;
    }
    Engine& e = Engine::Current();
    GameObject& go = gameObject();
    // World values and the hook state have to be read while the old parent is still linked.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool before = go.HooksLive();

    if (parent_)
        std::erase(parent_->children_, this);
    else
        e.RemoveRoot(&go);

    // Under a parent the whole subtree joins the parent's scene. A detached object keeps its
    // scene; one without a scene joins the active scene, except while a template is being built.
    Scene* scene = go.scene_;
    parent_ = parent;
    InvalidateWorld();
    ++e.hierarchyVersion_;
    if (parent) {
        parent->children_.push_back(this);
        scene = parent->gameObject().scene_;
        e.SetSceneRecursive(go, scene);
    } else {
        if (!scene && !e.buildingTemplate_) {
            scene = &e.activeScene();
            e.SetSceneRecursive(go, scene);
        }
        e.AddRoot(scene, &go);
    }

    go.RefreshActiveInHierarchy(false);
    OnHierarchyChanged();

    // Without this step the local values stay as they are, so the object moves in the world
    // whenever the two parents differ.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes a local 3. A zero parent axis
        // cannot be divided out, so the world value is stored as it is.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        WriteLocal(localScale_, Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                                        div(worldScale.z, ps.z)));
    }

    // Hooks run last, so they see the final parent, scene and position. Only a change between the
    // two readings triggers them.
    bool after = go.HooksLive();
    if (!before && after) {
        e.ActivateTree(go);
    } else if (before && !after) {
        e.DeactivateTree(go);
        e.StopRoutinesOfInactive();
    }
}

// A valid cache is returned without looking at the parent, so a change to any ancestor must
// invalidate the transforms below it. The parent matrix stands on the left because the local
// transform applies first.
Matrix4x4 Transform::localToWorldMatrix() const {
    if (worldValid_) return world_;
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * m : m;
    worldValid_ = true;
    return world_;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Solves world = parent * local for the local rotation, hence the inverse on the left.
void Transform::SetRotation(Quaternion world) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

// Multiplies axis by axis up the chain and ignores rotation, so it is only approximate under
// rotated parents with uneven scale.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return localToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return worldToLocalMatrix().MultiplyPoint3x4(world);
}

// Uses rotation alone, so scale does not change the result; the vector versions below go through
// the matrix, where it does.
Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(rotation()) * world;
}

Vector3 Transform::TransformVector(Vector3 local) const {
    return localToWorldMatrix().MultiplyVector(local);
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return worldToLocalMatrix().MultiplyVector(world);
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}

// Order decides the axes: multiplying on the right turns about the object's own axes, on the left
// about the world's.
void Transform::Rotate(Vector3 euler, Space relativeTo) {
    Quaternion q = Quaternion::Euler(euler);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left
    // unchanged.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace platform
