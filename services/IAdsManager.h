#pragma once

#include <functional>
#include <string>

// What the service facade asks of the ads manager. The ads manager is a component that
// registers itself when it becomes the process-wide instance (and is forgotten when it is
// destroyed); while none is registered the facade acts as without an ad service: a rewarded
// request grants at once and an interstitial request is refused.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    // Initialisation has created the mediation.
    virtual bool IsInited() const = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool IsRewardedAvailable() = 0;
    // false: the next interstitial load uses the normal (not the open-app) unit.
    virtual void SetInterstitialConfigAdUnit(bool isOpen) = 0;
    // onFinished(true) when the interstitial closed, (false) when it failed to display; on
    // the main thread.
    virtual void ShowInterstitial(const std::string& placement,
                                  std::function<void(bool)> onFinished) = 0;
    // The facade's rewarded request. It announces nothing on the event bus. onFinished gets
    // whether the reward was earned, on the main thread one frame after the ad closed; when the
    // ad cannot be displayed onShowFailed runs instead and onFinished never does.
    virtual void ShowRewardedForFacade(const std::string& placement,
                                       std::function<void(bool)> onFinished,
                                       std::function<void()> onShowFailed) = 0;

    // The registered ads manager of the current engine, or none.
    static IAdsManager* Current();
    // `manager` must be a component (an engine object); null forgets the registered one.
    static void Register(IAdsManager* manager);
};
