/*
 * Keeps a strip of tabs and their pages in step. A click on a tab, Start or OnEnable leads to
 * changeTab, which raises the event, slides the pages if asked, stores the new index, shows the
 * page and then updates the tabs' pressed state. currentTab is the shared state: until it is
 * overwritten it names the page being left. Null entries in the lists are skipped.
 */
#include "ui/kit/WispGroupTabNGUI.h"

#include <cmath>

#include "framework/engine/ui/UIElement.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

using namespace platform;

namespace {

// Alpha only makes a page invisible; the other two flags go with it so that a hidden page takes no
// input.
void ShowGroup(CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1.0f : 0.0f;
    group.interactable = shown;
    group.blocksRaycasts = shown;
}

}  // namespace

void WispGroupTabNGUI::reloadTabs() {
    for (size_t i = 0; i < groupTab.size(); ++i) {
        // A tab needs its index and its group before a click can reach changeTab, so this runs on
        // both Start and OnEnable.
        if (WispTabNGUI* tab = groupTab[i].get()) {
            tab->SetIndex(static_cast<int>(i));
            tab->SetParentTab(this);
        }
    }
}

void WispGroupTabNGUI::Start() {
    // Until this is cleared, OnEnable chooses no tab, which leaves the first choice to Start.
    isFirst = false;
    reloadTabs();
    // A nonzero currentTab set beforehand is kept; 0 gives way to defaultTab.
    if (currentTab == 0 && AtleastOneTabChoosed) changeTab(defaultTab, performOnEnable);
}

void WispGroupTabNGUI::OnEnable() {
    reloadTabs();
    if (AtleastOneTabChoosed) {
        if (isFirst || isLockOnEnable) return;
        if (currentTab == 0 || refreshPageOnEnable) changeTab(0, performOnEnable);
    } else if (refreshPageOnEnable) {
        for (auto& tab : groupTab)
            if (WispTabNGUI* t = tab.get()) t->SetPressed(false);
    }
}

void WispGroupTabNGUI::Slide(int index) {
    RectTransform* view = viewPort.get();
    if (!view) return;
    const auto corners = view->GetWorldCorners();
    const float w = std::abs(corners[0].x - corners[3].x);
    // Going to a lower index gives 1: the new page comes in from one width to the left and the old
    // one leaves to the right. Going to a higher index mirrors this.
    const float dir = currentTab > index ? 1.0f : -1.0f;
    const Vector3 centre = view->position();
    const int pages = static_cast<int>(groupLayer.size());
    if (index >= 0 && index < pages) {
        if (Transform* page = groupLayer[static_cast<size_t>(index)].get()) {
            page->SetPosition(centre - Vector3(w * dir, 0, 0));
            tweens::Move(*page, centre, kSlideSeconds).SetEase(Ease::OutExpo);
        }
    }
    if (currentTab >= 0 && currentTab < pages) {
        if (Transform* old = groupLayer[static_cast<size_t>(currentTab)].get()) {
            tweens::Move(*old, centre + Vector3(w * dir, 0, 0), kSlideSeconds)
                .SetEase(Ease::OutExpo);
            if (auto* group = old->GetComponent<CanvasGroup>()) ShowGroup(*group, false);
            // The sub-objects belong to page 1: they are scaled away when it is left and restored
            // when it is shown through its canvas group.
            if (currentTab == 1) SwitchSubObject(false);
        }
    }
}

void WispGroupTabNGUI::changeTab(int index, bool performAction) {
    // Listeners are called before currentTab changes, so CurrentTab() still gives them the old
    // tab.
    if (performAction) onChooseIndex.Invoke(index);
    // Slide reads currentTab as the page to move out, so it must run before the assignment below.
    if (pageSwapTween && index != currentTab) Slide(index);
    currentTab = index;

    const int pages = static_cast<int>(groupLayer.size());
    Transform* page =
        index >= 0 && index < pages ? groupLayer[static_cast<size_t>(index)].get() : nullptr;
    if (page) {
        auto* ui = page->GetComponent<WispEngine::UI::UIElement>();
        auto* group = page->GetComponent<CanvasGroup>();
        if (useCanvasGroupHide && group) {
            StartCoroutine(IE_WaitingLoadTab(&page->gameObject()));
            ShowGroup(*group, true);
            if (index == 1) SwitchSubObject(true);
        } else if (useCanvas) {
            if (auto* canvas = page->GetComponent<Canvas>()) canvas->SetEnabled(true);
        }
        // Not an alternative to the branches above: a page with a UIElement is also shown through
        // it, whichever of them ran.
        if (ui) {
            StartCoroutine(IE_WaitingLoadTab(&page->gameObject()));
            ui->show();
            if (group) ShowGroup(*group, true);
        }
    }

    for (size_t i = 0; i < groupTab.size(); ++i) {
        WispTabNGUI* tab = groupTab[i].get();
        if (!tab) continue;
        const bool chosen = static_cast<int>(i) == index;
        // SetPressed ignores an unchanged value, so only tabs whose state really flips raise their
        // events.
        tab->SetPressed(chosen);
        if (chosen && bringToFrontOnSelect) tab->transform().SetAsLastSibling();
    }
}

void WispGroupTabNGUI::SwitchSubObject(bool isTurnOn) {
    // Hiding by zero scale leaves the objects active.
    const Vector3 scale = isTurnOn ? Vector3(1, 1, 1) : Vector3(0, 0, 0);
    for (auto& object : listSubObject)
        if (Transform* t = object.get()) t->SetLocalScale(scale);
}

Routine WispGroupTabNGUI::IE_WaitingLoadTab(Ref<GameObject> objCheck) {
    GameObject* page = objCheck.get();
    // A page that is already active needs neither activation nor the indicator.
    if (!page || page->activeSelf()) co_return;
    GameObject* indicator = waitingLoadTab.get();
    if (!indicator) {
        page->SetActive(true);
        co_return;
    }
    indicator->SetActive(true);
    co_await WaitForSeconds{kIndicatorBeforePage};
    // The references are resolved again after each wait, since the page or the indicator may have
    // been destroyed meanwhile. The indicator stays up for 0.2 + 0.8 = 1 s, and the page appears
    // behind it after the first 0.2 s.
    if (GameObject* p = objCheck.get()) p->SetActive(true);
    co_await WaitForSeconds{kIndicatorAfterPage};
    if (GameObject* i = waitingLoadTab.get()) i->SetActive(false);
}
