/*
 * Keeps a UI object's rectangle and local position in step with its anchors, pivot, size and
 * parent. The size, anchor and pivot setters read the anchored position, change a field and go
 * through RectChanged, which recomputes the rect, writes the position through Apply and resizes
 * the subtree at once. Outside position writes and parent changes leave the position pending until
 * a later Sync. Children compute from their parent's stored rect, so a parent must be brought up
 * to date before its children.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/LayerMask.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiRuntime.h"

namespace platform {

namespace {
Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}
}  // namespace

// The layout parts are not copied, because they point to the other object's components;
// partsVersion_ keeps its initial value, so the copy looks up its own. A pending source makes the
// copy queue itself, since inheriting the flag alone would block that.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition_),
      syncedLocal_(other.syncedLocal_),
      rect_(other.rect_) {
    MarkAsRect();
    if (other.syncPending_) MarkSyncPending();
}

Rect RectTransform::parentRect() const {
    if (const RectTransform* p = parent() ? AsRect(*parent()) : nullptr) return p->rect_;
    return Rect{};
}

// With a parent 800 wide, anchors 0 and 1, a size delta of -20 and pivot 0.5, w is 780 and x is
// -390: the rect's origin is its pivot.
Rect RectTransform::ComputeRect() const {
    Rect p = parentRect();
    float w = p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The flag keeps a waiting object from being queued twice. Without a current engine it is still
// set, but nothing is queued.
void RectTransform::MarkSyncPending() {
    if (syncPending_) return;
    syncPending_ = true;
    if (Engine::TryCurrent()) UiRuntime::Get().QueueSync(*this);
}

void RectTransform::OnLocalPositionWritten() {
    MarkSyncPending();
}

void RectTransform::OnHierarchyChanged() {
    rect_ = ComputeRect();
    MarkSyncPending();
    for (int i = 0; i < childCount(); ++i)
        if (RectTransform* c = AsRect(*GetChild(i))) c->ParentChanged();
}

void RectTransform::ParentChanged() {
    Rect before = rect_;
    rect_ = ComputeRect();
    MarkSyncPending();
    // The rects below depend on this one only through its value, so an unchanged rect ends the
    // walk.
    if (rect_ == before) return;
    for (int i = 0; i < childCount(); ++i)
        if (RectTransform* c = AsRect(*GetChild(i))) c->ParentChanged();
}

const RectTransform::LayoutParts& RectTransform::layoutParts() {
    uint32_t version = gameObject().componentsVersion();
    if (partsVersion_ == version) return parts_;
    partsVersion_ = version;
    parts_.groups.clear();
    parts_.elements.clear();
    parts_.graphics.clear();
    for (auto& c : gameObject().components()) {
        Component* raw = c.get();
        if (auto* g = dynamic_cast<LayoutGroup*>(raw)) parts_.groups.push_back(g);
        if (auto* e = dynamic_cast<LayoutElement*>(raw)) parts_.elements.push_back(e);
        if (auto* g = dynamic_cast<Graphic*>(raw)) parts_.graphics.push_back(g);
    }
    return parts_;
}

// Blends the two anchors by the pivot: for a parent rect at x -400 and 800 wide, anchors 0 and 1
// and pivot 0.25 give -400 + 800 * 0.25 = -200.
Vector2 RectTransform::AnchorReference(const Rect& p) const {
    return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

bool RectTransform::MovedExternally() const {
    Vector3 lp = localPosition();
    return lp.x != syncedLocal_.x || lp.y != syncedLocal_.y;
}

Vector2 RectTransform::anchoredPosition() const {
    if (MovedExternally()) return XY(localPosition()) - AnchorReference(parentRect());
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

// Recording the written x, y in syncedLocal_ is what lets MovedExternally tell this write from an
// outside one. The z is kept.
void RectTransform::Apply(Vector2 anchored) {
    anchoredPosition_ = anchored;
    Vector2 local = AnchorReference(parentRect()) + anchored;
    WriteLocalPosition({local.x, local.y, localPosition().z});
    syncedLocal_ = local;
    syncPending_ = false;
}

void RectTransform::RectChanged(Vector2 anchored) {
    rect_ = ComputeRect();
    Apply(anchored);
    for (int i = 0; i < childCount(); ++i)
        if (RectTransform* c = AsRect(*GetChild(i))) c->ParentResized();
}

void RectTransform::ParentResized() {
    rect_ = ComputeRect();
    Sync();
    ResyncBelow(*this);
}

// Goes through plain transforms too, since rects may sit below them, and updates each rect before
// going deeper because its children compute from it.
void RectTransform::ResyncBelow(Transform& t) {
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* c = t.GetChild(i);
        if (RectTransform* r = AsRect(*c)) {
            r->rect_ = r->ComputeRect();
            r->Sync();
        }
        ResyncBelow(*c);
    }
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Apply(v);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector3 lp = localPosition();
    // Must come before Apply, which keeps whatever z it finds.
    WriteLocalPosition({lp.x, lp.y, v.z});
    Apply({v.x, v.y});
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Read before the anchor changes: after an outside move the value is derived from the anchors,
    // and the new ones would give another result. The anchor and pivot setters below keep the same
    // order.
    Vector2 a = anchoredPosition();
    anchorMin_ = v;
    RectChanged(a);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Vector2 a = anchoredPosition();
    anchorMax_ = v;
    RectChanged(a);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Vector2 a = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    RectChanged(a);
}

void RectTransform::SetPivot(Vector2 v) {
    Vector2 a = anchoredPosition();
    pivot_ = v;
    RectChanged(a);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Vector2 a = anchoredPosition();
    sizeDelta_ = v;
    RectChanged(a);
}

Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and holds the upper-right one. With size 100, pivot 0.5 and position
// 0, offsetMin is -50; setting -30 makes d 20, the size 80 and the position 10, so offsetMax stays
// 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    Vector2 a = anchoredPosition();
    sizeDelta_ = sizeDelta_ - d;
    RectChanged({a.x + d.x * (1 - pivot_.x), a.y + d.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    Vector2 a = anchoredPosition();
    sizeDelta_ = sizeDelta_ + d;
    RectChanged({a.x + d.x * pivot_.x, a.y + d.y * pivot_.y});
}

// Solves ComputeRect for the size delta: under a parent 800 wide with anchors 0 and 1, a size of
// 780 stores -20.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect p = parentRect();
    float parentSize = i == 0 ? p.width : p.height;
    Vector2 s = sizeDelta_;
    s[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(s);
}

// Only the edge's axis changes; the other keeps its anchors, size and position. For Right, inset
// 10, size 100 and pivot 0.5, the position is -10 - 50 = -60, which puts the right side 10 inside
// the parent's.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    Vector2 a = anchoredPosition();
    anchorMin_[i] = end ? 1.0f : 0.0f;
    anchorMax_[i] = anchorMin_[i];
    sizeDelta_[i] = size;
    a[i] = end ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
    RectChanged(a);
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    RectChanged({0, 0});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    SyncChain();
    Matrix4x4 m = localToWorldMatrix();
    auto c = GetLocalCorners();
    for (auto& v : c) v = m.MultiplyPoint3x4(v);
    return c;
}

Rect RectTransform::worldRect() {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Vector2 RectTransform::worldCenter() {
    auto c = GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

void RectTransform::Sync() {
    Apply(anchoredPosition());
}

void RectTransform::SyncChain() {
    // Only objects waiting for a sync can move: a sync of any other is a no-op, and no sync
    // depends on another's (positions do not pass down, only rect sizes).
    RectTransform* top = nullptr;
    // The loop ends with the topmost rect in top. Its canvas updates the root rect first, because
    // the syncs after it read parent rects.
    for (Transform* t = this; t; t = t->parent())
        if (RectTransform* r = AsRect(*t)) top = r;
    if (!top) return;
    if (auto* canvas = top->GetComponent<Canvas>()) canvas->UpdateRootRect();
    for (Transform* t = this; t; t = t->parent())
        if (RectTransform* r = AsRect(*t); r && r->syncPending_) r->Sync();
}

void RectTransform::SyncSubtree() {
    Sync();
    ResyncBelow(*this);
}

RectTransform* CreateUIObject(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->SetLayer(parent ? parent->gameObject().layer() : LayerMask::NameToLayer("UI"));
    auto* rt = go->AddComponent<RectTransform>();
    rt->Sync();
    return rt;
}

}  // namespace platform
