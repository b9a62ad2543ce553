#pragma once

#include "framework/engine/ui/UIElement.h"
#include "platform/core/Component.h"

// Holds copies of the remote interval between interstitials beside a native ad; nothing
// reads them.
class NativeAdsCtrl : public platform::Behaviour {
public:
    platform::Ref<WispEngine::UI::UIElement> uiNoticeShow;  // read by nothing
    float timeShowInter = 0;
    float currTimeShow = 0;

    void Start() override;
    void FinishEvent() {}
};
