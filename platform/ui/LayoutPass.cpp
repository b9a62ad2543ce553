#include "platform/ui/LayoutPass.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRuntime.h"

namespace platform {

namespace {
void CollectActive(GameObject& go, std::vector<GameObject*>& out) {
    if (!go.activeInHierarchy()) return;
    out.push_back(&go);
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectActive(t.GetChild(i)->gameObject(), out);
}

std::vector<LayoutGroup*> Groups(GameObject& go) {
    std::vector<LayoutGroup*> out;
    for (LayoutGroup* g : go.GetComponents<LayoutGroup>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    return out;
}
}  // namespace

void LayoutPass::Run(RectTransform& root, bool force) {
    std::vector<GameObject*> order;
    CollectActive(root.gameObject(), order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        for (LayoutGroup* g : Groups(**it)) {
            g->CalculateLayoutInputHorizontal();
            g->CalculateLayoutInputVertical();
        }
    }
    for (GameObject* go : order) {
        for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>())
            if (f->isActiveAndEnabled()) f->Fit();
        for (LayoutGroup* g : Groups(*go)) {
            if (!force && g->Signature() == g->placedSignature_) continue;
            g->SetLayoutHorizontal();
            g->SetLayoutVertical();
            g->placedSignature_ = g->Signature();
        }
    }
}

void LayoutPass::RunAll(bool force) {
    for (Canvas* c : UiRuntime::Get().SortedCanvases()) {
        if (!c->isRootCanvas()) continue;
        c->UpdateRootRect();
        if (RectTransform* rt = c->rectTransform()) {
            rt->SyncSubtree();
            Run(*rt, force);
        }
    }
}

}  // namespace platform
