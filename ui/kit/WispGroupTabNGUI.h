#pragma once

#include <vector>

#include "framework/engine/ui/LumoEventInt.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Event.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/WispTabNGUI.h"

// A tab strip: tab i shows page i. Choosing a tab presses its button and releases the others,
// shows its page (through the page's canvas group, canvas or panel), can slide the old page out
// and the new one in sideways, can bring a page up behind a loading indicator, and raises an
// event with the chosen index.
class WispGroupTabNGUI : public platform::Behaviour {
public:
    // Seconds of a page slide, and the loading indicator's two waits.
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kIndicatorBeforePage = 0.2f;
    static constexpr float kIndicatorAfterPage = 0.8f;

    std::vector<platform::Ref<WispTabNGUI>> groupTab;
    std::vector<platform::Ref<platform::Transform>> groupLayer;
    bool pageSwapTween = false;
    platform::Ref<platform::RectTransform> viewPort;
    WispEngine::UI::LumoEventInt onChooseIndex;
    platform::Event<> eventChooseTab;  // never raised
    int currentTab = 0;
    bool AtleastOneTabChoosed = false;
    bool bringToFrontOnSelect = false;
    int defaultTab = 0;
    std::vector<platform::Ref<platform::Transform>> listSubObject;
    bool isLockOnEnable = false;
    bool performOnEnable = true;
    bool refreshPageOnEnable = false;
    bool useCanvasGroupHide = false;
    bool useCanvas = false;
    bool isFirst = true;
    platform::Ref<platform::GameObject> waitingLoadTab;

    int CurrentTab() const { return currentTab; }
    void SetCurrentTab(int value) { currentTab = value; }
    const std::vector<platform::Ref<platform::Transform>>& GroupLayer() const { return groupLayer; }
    std::vector<platform::Ref<WispTabNGUI>>& GroupTab() { return groupTab; }

    void OnEnable() override;
    void Start() override;

    // `index` must name a page; a slide also needs the current tab to name one.
    void changeTab(int index, bool performAction);
    void reloadTabs();
    void SwitchSubObject(bool isTurnOn);
    // Brings `objCheck` up: at once without an indicator, else behind it.
    platform::Routine IE_WaitingLoadTab(platform::Ref<platform::GameObject> objCheck);

private:
    void Slide(int index);
};
