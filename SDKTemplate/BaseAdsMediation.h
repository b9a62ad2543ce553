/*
 * Gives ad network adapters one shared set of notification lists and the helpers that raise them.
 * Listeners attach to the public lists, while a derived adapter implements the pure virtual
 * operations and reports their outcome through the protected helpers. The helpers hold no state
 * and only forward to the matching list, so an outcome that the adapter does not report reaches no
 * listener.
 */
#pragma once

#include <string>

#include "SDKTemplate/AdsNotification.h"
#include "SDKTemplate/IAdsMediation.h"

// The base of every ad network adapter: its operations and the notifications it raises. A
// notification may be raised on the ad client's own thread; raising an empty list does
// nothing.
class BaseAdsMediation : public IAdsMediation {
public:
    // This overrides a virtual destructor, so deleting an adapter through either base pointer also
    // destroys the derived part.
    ~BaseAdsMediation() override = default;

    virtual bool IsRewardedInterstitialAvailable() = 0;
    virtual void InitRewardedInterstitialAds() = 0;
    virtual void LoadRewardedInterstitial() = 0;
    virtual void ShowRewardedInterstitial(const std::string& placement) = 0;
    virtual void DestroyBanner() = 0;
    virtual void DestroyMrec() = 0;

    AdsNotification<> OnInterstitialClosed;
    AdsNotification<> OnInterstitialLoadFailed;
    AdsNotification<> OnInterstitialDisplayFailed;
    // The name travels as a reference. A listener that defers its work must copy the text instead
    // of keeping the reference.
    AdsNotification<const std::string&> OnInterstitialLoaded;  // network name
    AdsNotification<> OnInterstitialSuccess;
    AdsNotification<> OnRewardedClosed;
    AdsNotification<> OnRewardedDisplayFailed;
    AdsNotification<const std::string&> OnRewardedLoaded;  // network name
    AdsNotification<> OnRewardedLoadFailed;
    AdsNotification<> OnRewardedSuccess;
    AdsNotification<> OnRewardedOpened;
    AdsNotification<> OnRewardedInterstitialClosed;
    AdsNotification<> OnRewardedInterstitialDisplayFailed;
    AdsNotification<> OnRewardedInterstitialLoadFailed;
    // Unlike the interstitial and rewarded loaded notifications, this one carries no network name.
    AdsNotification<> OnRewardedInterstitialLoaded;
    AdsNotification<> OnRewardedInterstitialSuccess;
    // This list has no named helper below; an adapter raises it through InvokeEvent or the list's
    // own Invoke.
    AdsNotification<> OnImpressionData;
    AdsNotification<> OnBannerLoaded;
    // Only the banner and medium rectangle failures carry a text; the full-screen formats report
    // the bare fact.
    AdsNotification<const std::string&> OnBannerLoadFail;  // error text
    AdsNotification<> OnMrecLoaded;
    AdsNotification<const std::string&> OnMrecLoadFail;  // error text

protected:
    // The helpers add no thread switch, so a listener that needs the main thread has to move its
    // work there itself.
    void InvokeOnInterstitialClosed() { OnInterstitialClosed.Invoke(); }
    void InvokeOnInterstitialLoadFailed() { OnInterstitialLoadFailed.Invoke(); }
    void InvokeOnInterstitialDisplayFailed() { OnInterstitialDisplayFailed.Invoke(); }
    void InvokeOnInterstitialLoaded(const std::string& network) {
        OnInterstitialLoaded.Invoke(network);
    }
    void InvokeOnInterstitialSuccess() { OnInterstitialSuccess.Invoke(); }
    void InvokeOnRewardedClosed() { OnRewardedClosed.Invoke(); }
    void InvokeOnRewardedDisplayFailed() { OnRewardedDisplayFailed.Invoke(); }
    void InvokeOnRewardedLoaded(const std::string& network) { OnRewardedLoaded.Invoke(network); }
    void InvokeOnRewardedLoadFailed() { OnRewardedLoadFailed.Invoke(); }
    void InvokeOnRewardedSuccess() { OnRewardedSuccess.Invoke(); }
    void InvokeOnRewardedOpened() { OnRewardedOpened.Invoke(); }
    void InvokeOnRewardedInterstitialClosed() { OnRewardedInterstitialClosed.Invoke(); }
    void InvokeOnRewardedInterstitialDisplayFailed() {
        OnRewardedInterstitialDisplayFailed.Invoke();
    }
    void InvokeOnRewardedInterstitialLoadFailed() { OnRewardedInterstitialLoadFailed.Invoke(); }
    void InvokeOnRewardedInterstitialLoaded() { OnRewardedInterstitialLoaded.Invoke(); }
    void InvokeOnRewardedInterstitialSuccess() { OnRewardedInterstitialSuccess.Invoke(); }
    void InvokeOnBannerLoaded() { OnBannerLoaded.Invoke(); }
    void InvokeOnBannerLoadFail(const std::string& error) { OnBannerLoadFail.Invoke(error); }
    void InvokeOnMrecLoaded() { OnMrecLoaded.Invoke(); }
    void InvokeOnMrecLoadFail(const std::string& error) { OnMrecLoadFail.Invoke(error); }
    // The generic forms.
    template <class... Args>
    static void InvokeEvent(const AdsNotification<Args...>& list, Args... args) {
        // The arguments are passed on as named values and not moved, so this call does not empty
        // them.
        list.Invoke(args...);
    }
};
