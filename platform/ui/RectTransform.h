#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

class Graphic;
class LayoutElement;
class LayoutGroup;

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
//
// The rectangle is kept, not derived on every read: a change of size, anchors or pivot
// updates it for the subtree below, as does a change of parent. An object whose position
// was written from outside, or whose parent changed, waits in the UI's list of objects to
// sync, so the frame pass touches only those.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { MarkAsRect(); }
    RectTransform(const RectTransform& other);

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
    Rect rect() const { return rect_; }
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
    // Whether the object waits for a sync (its position was written from outside or its
    // parent changed since the last one).
    bool syncPending() const { return syncPending_; }

    // The layout components of the object, in component order, looked up again only after
    // the object's components changed.
    struct LayoutParts {
        std::vector<LayoutGroup*> groups;
        std::vector<LayoutElement*> elements;
        std::vector<Graphic*> graphics;
    };
    const LayoutParts& layoutParts();

protected:
    void OnLocalPositionWritten() override;
    void OnHierarchyChanged() override;

private:
    Vector2 AnchorReference(const Rect& parent) const;
    bool MovedExternally() const;
    void Apply(Vector2 anchored);
    void RectChanged(Vector2 anchored);
    Rect ComputeRect() const;
    void MarkSyncPending();
    // After the parent's rect changed: the rects and positions of the subtree.
    void ParentResized();
    static void ResyncBelow(Transform& t);
    // After the parent changed: the rect, and the subtree's where it changes; the
    // positions wait for the next sync.
    void ParentChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_{};
    Vector2 syncedLocal_{};  // the local x, y last written from the anchored position
    Rect rect_{-50, -50, 100, 100};
    bool syncPending_ = false;
    uint32_t partsVersion_ = UINT32_MAX;
    LayoutParts parts_;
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
    return t.isRect() ? static_cast<RectTransform*>(&t) : nullptr;
}
inline const RectTransform* AsRect(const Transform& t) {
    return t.isRect() ? static_cast<const RectTransform*>(&t) : nullptr;
}
inline RectTransform* AsRect(GameObject& go) {
    return AsRect(go.transform());
}

}  // namespace platform
