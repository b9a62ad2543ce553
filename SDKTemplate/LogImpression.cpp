/*
 * Turns one paid ad event into an analytics event and a revenue record, both built in Record from
 * the same amount. OnImpression only chooses the thread on which Record runs.
 */
#include "SDKTemplate/LogImpression.h"

#include <cstdint>
#include <map>

#include "SDKTemplate/QORManager.h"
#include "platform/core/Engine.h"
#include "services/GameGlobalManager.h"

namespace {

void Record(const platform::AdValue& adValue, const std::string& adUnit) {
    SendEventOptions options;
    options.firebase = true;
    options.appsFlyer = false;
    options.numberFormat = true;
    const std::int64_t micros = adValue.valueMicros;
    GameGlobalManager::LogEventProxy(options, "ad_impression",
                                     {"ad_platform", "admob", "ad_unit", adUnit, "currency",
                                      adValue.currencyCode, "value", micros});
    const std::map<std::string, std::string> extra{{"ad_unit", adUnit}};
    QORManager::TrackingAF("admob", static_cast<double>(micros), adValue.currencyCode, extra);
}

}  // namespace

void LogImpression::OnImpression(const platform::AdValue& adValue, const std::string& adUnit) {
    platform::Engine* engine = platform::Engine::TryCurrent();
    // Without an engine there is no main thread to hand the event to, so it is dropped.
    if (!engine) return;
    // The posted lambda copies both arguments, because the references may be dead by the time it
    // runs.
    if (engine->IsMainThread())
        Record(adValue, adUnit);
    else
        engine->Post([adValue, adUnit] { Record(adValue, adUnit); });
}
