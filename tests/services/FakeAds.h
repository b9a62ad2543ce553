/*
 * Stands in for a real ads manager by recording requests and storing their callbacks without
 * running them, so an ad stays open until a test calls one of the stored functions.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "services/IAdsManager.h"

// An ads manager whose readiness the test sets and whose ads the test ends.
struct FakeAds : platform::Behaviour, IAdsManager {
    bool inited = true;
    bool interstitialLoaded = true;
    bool rewardedLoaded = true;
    std::vector<bool> configAdUnit;  // values given to SetInterstitialConfigAdUnit
    std::vector<std::string> interstitials, rewardeds;  // placements shown
    // Empty until a show request arrives, and calling an empty std::function throws. A later
    // request replaces the callbacks of the earlier one.
    std::function<void(bool)> interstitialFinished, rewardedFinished;
    std::function<void()> rewardedFailed;

    bool IsInited() const override { return inited; }
    bool IsInterstitialAvailable() override { return interstitialLoaded; }
    bool IsRewardedAvailable() override { return rewardedLoaded; }
    void SetInterstitialConfigAdUnit(bool isOpen) override { configAdUnit.push_back(isOpen); }
    void ShowInterstitial(const std::string& placement,
                          std::function<void(bool)> onFinished) override {
        interstitials.push_back(placement);
        interstitialFinished = std::move(onFinished);
    }
    // Both endings are stored; the test calls the one it wants to play out, finished with true or
    // false, or failed to show.
    void ShowRewardedForFacade(const std::string& placement, std::function<void(bool)> onFinished,
                               std::function<void()> onShowFailed) override {
        rewardeds.push_back(placement);
        rewardedFinished = std::move(onFinished);
        rewardedFailed = std::move(onShowFailed);
    }
};
