/*
 * Supplies what the layout groups share: collecting children, storing the computed totals,
 * aligning content, positioning a child and describing the state a placement depends on. In a
 * pass, CalculateLayoutInputHorizontal renews the child list first; the later calculation,
 * placement and signature steps all read that list. Positions are given from the top-left corner
 * and converted here to anchored positions.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRuntime.h"

namespace platform {

RectTransform* LayoutGroup::rectTransform() const {
    return AsRect(transform());
}

void LayoutGroup::OnEnable() {
    UiRuntime::Get().AddLayout(*this, false);
}

void LayoutGroup::OnDisable() {
    UiRuntime::Get().RemoveLayout(*this);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Rebuilt in each pass from direct children in sibling order, which becomes the layout order.
    // Pointers from an earlier pass may be out of date, so nothing should read the list before
    // this.
    rectChildren_.clear();
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        RectTransform* r = AsRect(*t.GetChild(i));
        if (!r || !r->gameObject().activeInHierarchy() || LayoutUtility::IgnoresLayout(*r))
            continue;
        rectChildren_.push_back(r);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
    // With width 200, padding of 10 on both sides, content of 100 and alignment 0.5, the surplus
    // is 80 and the start 10 + 40 = 50. A negative surplus moves the start back, so oversized
    // content overflows according to the alignment.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) {
    SetChildAlongAxis(rect, axis, pos, rect.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
    // The position below is measured from the parent's top-left corner, which holds only with both
    // anchors there.
    if (rect.anchorMin() != Vector2(0, 1) || rect.anchorMax() != Vector2(0, 1))
        rect.SetAnchors({0, 1}, {0, 1});
    Vector2 s = rect.sizeDelta();
    if (s[axis] != size) {
        s[axis] = size;
        rect.SetSizeDelta(s);
    }
    Vector2 a = rect.anchoredPosition();
    Vector2 pivot = rect.pivot();
    // The anchored position is that of the pivot, and y grows upwards, so distances from the top
    // are negated: pos 10, size 40 and pivot.y 0.5 give -30. The other axis keeps its value.
    a[axis] = axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y);
    rect.SetAnchoredPosition(a);
}

void LayoutGroup::AppendSettings(std::vector<double>& out) const {
    out.insert(out.end(), {double(padding.left), double(padding.right), double(padding.top),
                           double(padding.bottom), double(static_cast<int>(childAlignment))});
}

std::vector<double> LayoutGroup::Signature() {
    std::vector<double> sig;
    SignatureInto(sig);
    return sig;
}

void LayoutGroup::SignatureInto(std::vector<double>& sig) {
    // A group without a rect leaves the signature empty.
    sig.clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    sig.insert(sig.end(), {r.width, r.height});
    AppendSettings(sig);
    // Written in place: with the buffer kept from frame to frame, a frame only fills it.
    const bool sizes[2] = {PlacesByChildSizes(0), PlacesByChildSizes(1)};
    // Nine values per child, plus three for each axis placed by layout sizes: 12 when only one
    // axis is. This must match the number written below, or the writes would run past the child's
    // slots.
    const size_t perChild = 9 + 3 * (size_t{sizes[0]} + size_t{sizes[1]});
    size_t at = sig.size();
    sig.resize(at + rectChildren_.size() * perChild);
    for (RectTransform* c : rectChildren_) {
        // The anchored position is left out, which is why moving a child does not trigger a
        // placement. The instance ID makes a swap of children show.
        Vector2 s = c->sizeDelta(), amin = c->anchorMin(), amax = c->anchorMax(), p = c->pivot();
        double* out = sig.data() + at;
        for (double v : {double(c->GetInstanceID()), double(s.x), double(s.y), double(amin.x),
                         double(amin.y), double(amax.x), double(amax.y), double(p.x), double(p.y)})
            *out++ = v;
        for (int axis = 0; axis < 2; ++axis) {
            if (!sizes[axis]) continue;
            LayoutSizes l = LayoutUtility::GetLayoutSizes(*c, axis);
            *out++ = l.min;
            *out++ = l.preferred;
            *out++ = l.flexible;
        }
        at += perChild;
    }
}

}  // namespace platform
