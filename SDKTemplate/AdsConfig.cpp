/*
 * Turns a parsed JSON document into an AdsConfig, or throws on the first member that is missing or
 * has the wrong type. FromJson names each member once, and a small reader does the lookup, the
 * type check and the error text. Members it does not ask for are ignored.
 */
#include "SDKTemplate/AdsConfig.h"

#include <filesystem>

#include "services/SDKConstants.h"

const std::string AdsConfig::SDK_CONFIGURATION_ASSET_PATH =
    (std::filesystem::path(SDKConstants::SDK_RESOURCES_PATH) / "SDKAdsConfigs.asset").string();

namespace {

// Keeps only a reference and a view, so the document and the file name must outlive it.
class Reader {
public:
    Reader(const nlohmann::json& document, std::string_view file) : doc_(document), file_(file) {
        // Checked first, so that an array or a number is reported as such and not as a missing
        // first field.
        if (!doc_.is_object()) Fail("", "the document is not an object");
    }

    // With file "ads.json" and field "IsTestMode" the text is "ads.json: IsTestMode: missing"; an
    // empty field drops the middle part. Being noreturn, it lets callers go on without a return
    // after a failed check.
    [[noreturn]] void Fail(std::string_view field, std::string_view what) const {
        std::string message(file_);
        if (!field.empty()) message += ": " + std::string(field);
        throw AdsConfigError(message + ": " + std::string(what));
    }

    // A member holding JSON null counts as present and is refused later by the type check.
    const nlohmann::json& Member(const char* field) const {
        auto it = doc_.find(field);
        if (it == doc_.end()) Fail(field, "missing");
        return *it;
    }
    // Nothing is converted: 1 or "true" is refused.
    void Bool(const char* field, bool& out) const {
        const auto& v = Member(field);
        if (!v.is_boolean()) Fail(field, "not a boolean");
        out = v.get<bool>();
    }
    // An empty text is accepted.
    void Text(const char* field, std::string& out) const {
        const auto& v = Member(field);
        if (!v.is_string()) Fail(field, "not a text");
        out = v.get<std::string>();
    }
    // An empty list is valid and means no waterfall to the ad unit lookups. A bad second entry is
    // reported with its index, as "[1]" after the field name.
    void List(const char* field, std::vector<std::string>& out) const {
        const auto& v = Member(field);
        if (!v.is_array()) Fail(field, "not a list");
        out.clear();
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_string())
                Fail(std::string(field) + "[" + std::to_string(i) + "]", "not a text");
            out.push_back(v[i].get<std::string>());
        }
    }

private:
    const nlohmann::json& doc_;
    std::string_view file_;
};

}  // namespace

std::unique_ptr<AdsConfig> AdsConfig::FromJson(const nlohmann::json& document,
                                               std::string_view file) {
    Reader r(document, file);
    // Owned from the start, so a throw halfway frees the partly filled object and the caller never
    // sees it.
    auto made = std::make_unique<AdsConfig>();
    AdsConfig& c = *made;
    r.Bool("IsTestMode", c.IsTestMode);
    r.Text("AndroidAdmobAppOpenId", c.AndroidAdmobAppOpenId);
    r.List("AndroidAdmobAppOpenWaterFall", c.AndroidAdmobAppOpenWaterFall);
    r.Text("AndroidAdmobBannerId", c.AndroidAdmobBannerId);
    r.Text("AndroidAdmobCollapseBannerId", c.AndroidAdmobCollapseBannerId);
    r.Text("AndroidAdmobInterstitialId", c.AndroidAdmobInterstitialId);
    r.Text("AndroidAdmobInterstitialIdOpenApp", c.AndroidAdmobInterstitialIdOpenApp);
    r.Text("AndroidAdmobMECS", c.AndroidAdmobMECS);
    r.Text("AndroidAdmobRewardedId", c.AndroidAdmobRewardedId);
    r.List("AndroidAdmobRewardedIdWaterFall", c.AndroidAdmobRewardedIdWaterFall);
    r.Text("AndroidAdmobRewardedInterstitialId", c.AndroidAdmobRewardedInterstitialId);
    r.List("AndroidAdmobNativeAds", c.AndroidAdmobNativeAds);
    r.Text("AdmobAppOpenIdTest", c.AdmobAppOpenIdTest);
    r.Text("AdmobBannerAdaptiveIdTest", c.AdmobBannerAdaptiveIdTest);
    r.Text("AdmobBannerCollapseIdTest", c.AdmobBannerCollapseIdTest);
    r.Text("AdmobInterstitialIdTest", c.AdmobInterstitialIdTest);
    r.Text("AdmobRewardVideoIdTest", c.AdmobRewardVideoIdTest);
    r.Text("AdmobNativeAdsIdTest", c.AdmobNativeAdsIdTest);
    r.Text("AdmobRewardInterstitialIdTest", c.AdmobRewardInterstitialIdTest);
    r.Text("AndroidAdmobMECSTest", c.AndroidAdmobMECSTest);
    return made;
}
