#include "SDKTemplate/QORManager.h"

#include "SDKTemplate/QORAdsManager.h"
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
    QORFirebaseManager* firebase = firebaseManager.get();
    const bool online = platform::Services::Device().hasNetwork();
    if (!online && !isLogged) {
        Debug::Log("Error. Check internet connection!");
        if (firebase) firebase->LogEvent(LogEventOption::BOTH, "internet_off", {});
        isLogged = true;
    } else if (online && isLogged) {
        Debug::Log("Internet available!");
        if (firebase) firebase->LogEvent(LogEventOption::BOTH, "internet_on", {});
        isLogged = false;
    }
    if (firebase) firebase->LogEvent(logEventOption, key, parameter);
}

bool QORManager::IsRewardAdsReady(std::string_view /*id*/) {
    QORAdsManager* ads = adsManager.get();
    return ads && ads->mediation() && ads->mediation()->IsRewardedAdsAvailable();
}

void QORManager::TrackingAF(const std::string& monetizationNetwork, double eventRevenue,
                            const std::string& revenueCurrency,
                            const std::map<std::string, std::string>& additionalParameters) {
    QORManager* manager = InstanceRaw();
    if (!manager) return;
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
