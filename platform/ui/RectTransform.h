#pragma once

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

// The transform of a UI object: a rectangle placed relative to the parent's rectangle by
// anchors (fractions of the parent rect), a pivot (fraction of its own rect), an anchored
// position (pivot offset from the anchor reference point) and a size delta (size beyond
// the anchors' span). Under a screen-space canvas, world units are screen pixels with the
// origin at the bottom-left, y up.
//
// The anchored position is the stored value; the transform's local position follows it
// whenever the parent's rectangle changes. A local or world position written through the
// Transform interface is taken over as the new anchored position at the next sync (every
// geometry query here syncs the chain above the object; the UI frame pass syncs the rest).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    // Both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // The parent's rectangle in its local space; empty at the origin without a UI parent.
    Rect parentRect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the object to one parent edge, `inset` from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches over the whole parent rect (anchors 0..1, no offsets).
    void Stretch();

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners();
    // Axis-aligned bounds of the world corners (screen pixels under a screen-space canvas).
    Rect worldRect();
    Vector2 worldCenter();

    // Brings the local position in line with the anchored position and the parent rect:
    // for this object only, for the chain of UI parents above it and itself, or for the
    // whole subtree below it.
    void Sync();
    void SyncChain();
    void SyncSubtree();

private:
    Vector2 AnchorReference(const Rect& parent) const;
    bool MovedExternally() const;
    void Apply(Vector2 anchored);
    void RectChanged(Vector2 anchored);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_{};
    Vector2 syncedLocal_{};  // the local x, y last written from the anchored position
};

// A new active UI object (with a RectTransform) under `parent`, or at the scene root.
RectTransform* CreateUIObject(std::string name, Transform* parent = nullptr);

// A new UI object with component T added; returns the component.
template <class T, class... Args>
T* CreateUIObject(std::string name, Transform* parent = nullptr, Args&&... args) {
    RectTransform* rt = CreateUIObject(std::move(name), parent);
    return rt->gameObject().AddComponent<T>(std::forward<Args>(args)...);
}

// The object's RectTransform, or null when it has a plain transform.
inline RectTransform* AsRect(Transform& t) {
    return dynamic_cast<RectTransform*>(&t);
}
inline RectTransform* AsRect(GameObject& go) {
    return dynamic_cast<RectTransform*>(&go.transform());
}

}  // namespace platform
