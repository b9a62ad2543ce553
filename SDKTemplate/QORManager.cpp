/*
 * Brings the SDK managers up one after another, then serves the game's calls for banners, medium
 * rectangles, attribution revenue and event logging. Awake starts QOR_Init, which awaits
 * analytics, ads, purchasing and finally attribution, skipping a manager that is not set. The ad
 * calls look their manager up each time and do nothing, or answer false, when it is missing, while
 * event logging falls back to the registered analytics manager. Event logging also reports
 * connection changes, remembered in isLogged.
 */
#include "SDKTemplate/QORManager.h"

#include "SDKTemplate/AttributionManager.h"
#include "SDKTemplate/QORAdsManager.h"
#include "SDKTemplate/QORIAPManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "services/GameGlobalManager.h"
#include "services/QORFirebaseManager.h"

using platform::Debug;

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void QORManager::Awake() {
    PersistentSingleton::Awake();
    // A duplicate stops here, so the start-up sequence runs only for the registered instance.
    if (InstanceRaw() != this) return;
    Debug::Log("QOR Manager Awake");
    StartCoroutine(QOR_Init());
}

void QORManager::OnEnable() {
    Debug::Log("QOR Manager OnEnable");
}

void QORManager::Start() {
    platform::Engine::Current().SetNeverSleep(true);
}

platform::Routine QORManager::QOR_Init() {
    // Set before ads->Init, so it is in place when the first loads report.
    platform::Services::Ads().SetDeliverOnMainThread(true);
    Debug::Log("QOR Manager Analytics Init");
    if (QORFirebaseManager* firebase = firebaseManager.get()) co_await firebase->FirebaseInit();
    Debug::Log("QOR Manager Adversitise Init");
    if (QORAdsManager* ads = adsManager.get()) {
        Debug::Log(std::string("CanRequestAds: ") +
                   TrueFalse(GameGlobalManager::CmpCanRequestAds()));
        co_await ads->Init();
    }
    // InitIap ends once the store has been asked, so attribution does not wait for the store's
    // answer.
    if (QORIAPManager* iap = iapManager.get()) co_await iap->InitIap();
    Debug::Log("QOR Manager IAP 3");
    co_await platform::WaitForSecondsRealtime{1};
    Debug::Log("QOR Manager Attribution Init");
    if (AttributionManager* attribution = appFlyerManager.get())
        co_await attribution->StartAttribution();
    Debug::Log("QOR Manager LoadBanner");
}

void QORManager::TrackingAF(const std::string& monetizationNetwork, double eventRevenue,
                            const std::string& revenueCurrency,
                            const std::map<std::string, std::string>& additionalParameters) {
    QORManager* manager = InstanceRaw();
    // Revenue reported without a manager, or without an attribution manager set on it, is dropped.
    if (!manager || !manager->appFlyerManager) return;
    manager->TrackingImpression(monetizationNetwork, eventRevenue, revenueCurrency,
                                additionalParameters);
}

void QORManager::TrackingImpression(
    const std::string& monetizationNetwork, double eventRevenue, const std::string& revenueCurrency,
    const std::map<std::string, std::string>& additionalParameters) {
    platform::AdRevenue record;
    record.monetizationNetwork = monetizationNetwork;
    record.mediationNetwork = 3;
    record.revenue = eventRevenue;
    record.currency = revenueCurrency;
    for (const auto& [name, value] : additionalParameters)
        record.additional.emplace_back(name, value);
    platform::Services::Attribution().LogAdRevenue(std::move(record));
}

void QORManager::OnAppFlyerReceiveLogStringEvent() {
    Debug::Log("OnAppFlyerReceiveLogStringEvent");
}

// The banner switch comes from the analytics manager, so without one no banner is shown. The call
// goes straight to the mediation, which is null until the ads manager's Init has made one.
void QORManager::ShowBanner(BannerPosition bannerPosition) {
    QORFirebaseManager* firebase = firebaseManager.get();
    if (!firebase) return;
    const bool enabled = firebase->EnableBanner();
    const bool noAds = GameGlobalManager::isNoAds();
    Debug::Log(std::string("Show Banner: 1111111: ") + TrueFalse(enabled) + " - " +
               TrueFalse(noAds));
    if (!enabled || noAds) return;
    Debug::Log("Show Banner: 2222222");
    if (QORAdsManager* ads = adsManager.get())
        if (BaseAdsMediation* mediation = ads->mediation()) mediation->ShowBanner(bannerPosition);
}

void QORManager::HideBanner() {
    QORAdsManager* ads = adsManager.get();
    if (!ads || !ads->IsInited()) return;
    Debug::Log("Show Banner: Hide baner 11");
    ads->HideBanner();
}

// Unlike ShowBanner, this does not consult the banner switch; only the no-ads state holds it back.
void QORManager::ShowMrec(BannerPosition bannerPosition) {
    if (GameGlobalManager::isNoAds()) return;
    Debug::Log("Show Mrec: Show Other Ads 3333");
    if (QORAdsManager* ads = adsManager.get())
        if (BaseAdsMediation* mediation = ads->mediation()) mediation->ShowMrec(bannerPosition);
}

void QORManager::HideMrec() {
    QORAdsManager* ads = adsManager.get();
    if (!ads || !ads->IsInited()) return;
    Debug::Log("Show Mrec: HideMrec1111");
    if (BaseAdsMediation* mediation = ads->mediation()) mediation->HideMrec();
}

void QORManager::LogAppEvent(LogEventOption logEventOption, std::string_view key,
                             const EventArgs& parameter) {
    // Without a set analytics manager, the registered one.
    QORFirebaseManager* firebase =
        firebaseManager ? firebaseManager.get() : QORFirebaseManager::Instance();
    // Connectivity is sampled only when an event is logged, so a drop and return between two
    // events goes unnoticed.
    const bool online = platform::Services::Device().hasNetwork();
    // A change is marked only when the analytics take its event: before they are ready the
    // event would be dropped, so the change waits for a later event.
    if (firebase && firebase->inited() && online == isLogged) {
        // isLogged is true while the last reported state is offline. Starting from false, an
        // offline check gives false == false, so it turns true and internet_off is sent; further
        // offline events give false == true and add nothing; the first online one gives true ==
        // true, resets it and sends internet_on.
        isLogged = !online;
        Debug::Log(online ? "Internet available!" : "Error. Check internet connection!");
        firebase->LogEvent(LogEventOption::BOTH, online ? "internet_on" : "internet_off", {});
    }
    if (firebase) firebase->LogEvent(logEventOption, key, parameter);
}

// The id is ignored: the answer covers whatever rewarded ad the mediation has, and is false before
// a mediation exists.
bool QORManager::IsRewardAdsReady(std::string_view /*id*/) {
    QORAdsManager* ads = adsManager.get();
    return ads && ads->mediation() && ads->mediation()->IsRewardedAdsAvailable();
}
